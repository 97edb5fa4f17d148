#pragma once

/// Discards what is written to stderr while it lives. The system's libraries print a line for everything that they
/// try and do not find, which tells a player nothing.
class MutedStderr {
 public:
  MutedStderr();
  ~MutedStderr();
  MutedStderr(const MutedStderr&) = delete;
  MutedStderr& operator=(const MutedStderr&) = delete;

 private:
  /// A second descriptor of the real stream, or -1.
  int Original;
};
