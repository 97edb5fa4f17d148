#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A few named files that outlive the program. Operations that fail return false.
class Storage {
 public:
  virtual ~Storage() = default;

  /// Nothing when there is no such file or it cannot be read.
  virtual std::optional<std::string> Read(const std::string& name) = 0;

  /// Succeeds only once the bytes would survive a power cut. A failed write may leave part of them behind.
  virtual bool Write(const std::string& name, std::string_view bytes) = 0;

  /// Replaces `to` in one indivisible step.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;

  /// Removing a file that is not there succeeds.
  virtual bool Remove(const std::string& name) = 0;
};
