/*
 * Turns source files into published output, with a cache on disk for slow results. Steps list
 * sources, fetch results through `Cached` and hand the bytes to `Publish`, which notes each path.
 * `RemoveStaleOutputs` deletes whatever was not noted, so it must come after the last `Publish`.
 */
#include "bake/Bake.h"

#include <algorithm>
#include <sstream>

namespace {

/// Marks a folder as the bake's own, so that a mistyped argument never has other files deleted as stale.
constexpr char kOutputMark[] = ".baked";

std::vector<Path> FilesUnder(const Path& folder) {
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting gives the steps the same sequence on every run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::string Fingerprint(std::string_view bytes) {
  std::ostringstream name;
  name << std::hex << std::hash<std::string_view>{}(bytes);
  return name.str();
}

Bake::Bake(Path content, Path output, Path cache)
    : Content(std::move(content)), Output(std::move(output)), Cache(std::move(cache)) {
  if (!is_directory(Content)) throw std::runtime_error(Content.string() + ": no such folder");
  if (exists(Output) && !is_empty(Output) && !exists(Output / kOutputMark)) {
    throw std::runtime_error(Output.string() + ": holds files that were not baked; choose an empty folder");
  }
  Publish(kOutputMark, "");
}

std::vector<Path> Bake::Sources(std::string_view extension) const {
  std::vector<Path> files = FilesUnder(Content);
  std::erase_if(files, [&](const Path& file) { return file.extension() != extension; });
  return files;
}

std::string Bake::ResourcePath(const Path& source) const {
  return source.lexically_relative(Content).replace_extension().generic_string();
}

Path Bake::Cached(std::string_view inputs, std::string_view extension,
                  const std::function<void(const Path&)>& make) const {
  // The extension stays outside the hash, so one key can name both a .png and a .trim.
  Path file = Cache / (Fingerprint(inputs) + std::string(extension));
  if (!exists(file)) CreateAtomically(file, make);
  return file;
}

void Bake::Publish(const Path& name, std::string_view bytes) {
  const Path file = Output / name;
  if (!exists(file) || ReadFile(file) != bytes) {
    CreateAtomically(file, [&](const Path& draft) { WriteFile(draft, bytes); });
  }
  // The lock covers only the set, so threads can write their files in parallel.
  const std::scoped_lock guard(Lock);
  Published.insert(file);
}

void Bake::RemoveStaleOutputs() {
  for (const Path& file : FilesUnder(Output)) {
    if (Published.contains(file)) continue;
    remove(file);
    // The mark that the constructor publishes keeps the output folder from being empty, so the
    // climb ends there at the latest.
    for (Path folder = file.parent_path(); is_empty(folder); folder = folder.parent_path()) remove(folder);
  }
}
