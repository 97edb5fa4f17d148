#pragma once

#include "platform/prefs/Storage.h"

/// Storage for text in the browser's local storage, which may be full or forbidden.
class BrowserStorage : public Storage {
 public:
  std::optional<std::string> Read(const std::string& name) override;
  bool Write(const std::string& name, std::string_view bytes) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& name) override;
};
