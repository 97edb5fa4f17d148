#pragma once

#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"

/// The rule of every confirmation: a timer that rises while a press is held, and drains at the same rate when not.
struct HoldTimer {
  bool isPush = false;
  float PushTime = 0;

  /// One frame. True when the timer reaches `threshold` seconds, which uses the press up.
  bool Advance(float threshold, float delta = Time::RealDelta()) {
    PushTime = isPush ? PushTime + delta : MoveToward(PushTime, 0, delta);
    if (!isPush || PushTime < threshold) return false;
    Clear();
    return true;
  }

  float Fill(float threshold) const { return PushTime / threshold; }
  void Clear() { *this = {}; }
};
