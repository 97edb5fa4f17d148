#pragma once

#include <filesystem>

#include "platform/prefs/Storage.h"

/// Storage in a folder, which is made at the first write.
class FileStorage : public Storage {
 public:
  explicit FileStorage(std::filesystem::path folder) : Folder(std::move(folder)) {}

  /// The game's folder under `XDG_DATA_HOME`, or under `~/.local/share`.
  static std::filesystem::path UserFolder();

  std::optional<std::string> Read(const std::string& name) override;
  bool Write(const std::string& name, std::string_view bytes) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& name) override;

 private:
  void SyncFolder() const;

  std::filesystem::path Folder;
};
