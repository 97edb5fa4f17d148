/*
 * Keeps each entry as a file in one folder and reports failed file operations through return
 * values. Write syncs the file itself, and Rename and Remove sync the folder, so a caller can
 * write a new file in full and then move it into place.
 */
#include "platform/prefs/FileStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* kFolderName = "glimmerhaven";

std::filesystem::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

std::filesystem::path FileStorage::UserFolder() {
  const std::filesystem::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
  // A variable that is unset or holds a relative path falls through to the home folder.
  return (dataHome.is_absolute() ? dataHome : PathFromEnvironment("HOME") / ".local/share") / kFolderName;
}

std::optional<std::string> FileStorage::Read(const std::string& name) {
  const std::ifstream file(Folder / name, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

bool FileStorage::Write(const std::string& name, std::string_view bytes) {
  std::error_code error;
  // The error is not checked, because without the folder the open below fails and reports it.
  std::filesystem::create_directories(Folder, error);
  std::FILE* file = std::fopen((Folder / name).c_str(), "wb");
  if (!file) return false;
  // The order matters: fflush hands the bytes to the system, and only then can fsync put them on
  // the disk.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                       fsync(fileno(file)) == 0;
  // Closes first, so that a failed write does not leave the file open.
  return std::fclose(file) == 0 && written;
}

bool FileStorage::Rename(const std::string& from, const std::string& to) {
  std::error_code error;
  std::filesystem::rename(Folder / from, Folder / to, error);
  if (!error) SyncFolder();
  return !error;
}

bool FileStorage::Remove(const std::string& name) {
  std::error_code error;
  // A file that was not there is no error, so removing it succeeds.
  if (std::filesystem::remove(Folder / name, error)) SyncFolder();
  return !error;
}

// A file's name belongs to its folder, so a rename is only on the disk once the folder is.
void FileStorage::SyncFolder() const {
  const int folder = open(Folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}
