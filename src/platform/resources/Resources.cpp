/*
 * Reads whole files and lists paths under the cache's folder, and drops assets that only the cache
 * still holds. Reading and listing go to the disk on each call, and only the release touches the
 * shelves.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::optional<std::string> Resources::ReadFile(std::string_view file) {
  const fs::path path = fs::path(ResourceCache::Current().Folder) / file;
  std::error_code error;
  const auto size = fs::file_size(path, error);
  // A file whose size cannot be had counts as absent; one that has a size but fails to read throws
  // instead.
  if (error) return {};
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
    throw ContentError(Concat(file, " cannot be read"));
  }
  return bytes;
}

std::vector<std::string> Resources::ListFiles(std::string_view folder, std::string_view extension) {
  const fs::path root = ResourceCache::Current().Folder;
  std::vector<std::string> paths;
  std::error_code noSuchFolder;
  // With the error code, a missing folder gives an empty range rather than an exception.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, noSuchFolder)) {
    const std::string path = entry.path().lexically_relative(root).generic_string();
    if (path.ends_with(extension)) paths.push_back(path.substr(0, path.size() - extension.size()));
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

void Resources::ReleaseUnused() {
  // Freeing a template lets go of what it held, so go round until nothing more falls.
  for (size_t released = 1; released > 0;) {
    released = 0;
    for (auto& [type, shelf] : ResourceCache::Current().Shelves) {
      // A count of 1 is the shelf's own reference.
      released += std::erase_if(shelf, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
  }
}
