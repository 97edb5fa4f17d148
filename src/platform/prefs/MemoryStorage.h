#pragma once

#include <map>

#include "platform/prefs/Storage.h"

/// Storage that lasts as long as its object, for runs that must leave the player's progress alone.
class MemoryStorage : public Storage {
 public:
  std::map<std::string, std::string> Files;

  std::optional<std::string> Read(const std::string& name) override {
    const auto file = Files.find(name);
    return file == Files.end() ? std::nullopt : std::optional(file->second);
  }

  bool Write(const std::string& name, std::string_view bytes) override {
    Files[name] = bytes;
    return true;
  }

  bool Rename(const std::string& from, const std::string& to) override {
    auto file = Files.extract(from);
    if (file) Files[to] = std::move(file.mapped());
    return !file.empty();
  }

  bool Remove(const std::string& name) override {
    Files.erase(name);
    return true;
  }
};
