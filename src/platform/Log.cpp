/*
 * Hands each line to the listener if there is one, otherwise to stderr.
 */
#include "platform/Log.h"

#include <cstdio>

void DebugLog::WriteLine(const std::string& line, bool isFault) const {
  if (Listener) {
    Listener->OnLine(line, isFault);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}
