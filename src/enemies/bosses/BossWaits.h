#pragma once

#include "platform/routines/Routine.h"

// The two waits that bosses are timed with. A loop that counts frames must not count paused ones, and so waits with
// `MainManager::WaitFrameTimeScale` instead.

constexpr Wait WaitTime(float seconds) { return WaitSeconds(seconds); }
constexpr Wait WaitFrame() { return EndOfFrame(); }
