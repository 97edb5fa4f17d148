#pragma once

#include "platform/Concat.h"
#include "platform/Service.h"

/// Hears every line of the debug log, also while the log is switched off.
class LogListener {
 public:
  virtual ~LogListener() = default;
  virtual void OnLine(std::string_view line, bool isFault) = 0;
};

/// Where the debug log goes: to stderr while it is enabled, and to a listener if there is one.
class DebugLog : public Service<DebugLog> {
 public:
  bool Enabled = true;

  explicit DebugLog(LogListener* listener) : Listener(listener) {}

  void Write(bool isFault, const auto&... pieces) const {
    if (Enabled || Listener) WriteLine(Concat(pieces...), isFault);
  }

 private:
  void WriteLine(const std::string& line, bool isFault) const;

  LogListener* Listener;
};

namespace Log {

inline void SetEnabled(bool enabled) { DebugLog::Current().Enabled = enabled; }

/// A line that says what the game is doing.
void Debug(const auto&... pieces) { DebugLog::Current().Write(false, pieces...); }

/// A line that says that content is missing or wrong, and that the game went on with a fallback.
void Fault(const auto&... pieces) { DebugLog::Current().Write(true, pieces...); }

}  // namespace Log
