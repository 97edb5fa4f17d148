#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Time.h"

// The two waits that the bosses' routines are timed with.

constexpr Wait WaitTime(float seconds) { return WaitSeconds(seconds); }

/// To the end of this frame, or, while the game is stopped, of the first frame in which it runs again: a loop that
/// acts on every frame holds still in a pause. A plain wait for the end of the frame is `EndOfFrame`.
inline Routine WaitFrame() {
  while (Time::IsStopped()) co_await NextFrame();
  co_await EndOfFrame();
}
