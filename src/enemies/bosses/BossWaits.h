#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Time.h"

// The waits that bosses are timed with.

constexpr Wait WaitTime(float seconds) { return WaitSeconds(seconds); }
constexpr Wait WaitFrame() { return EndOfFrame(); }

/// For a loop that counts frames: it sits a pause out first.
inline Routine WaitRunningFrame() {
  while (Time::IsStopped()) co_await NextFrame();
  co_await EndOfFrame();
}
