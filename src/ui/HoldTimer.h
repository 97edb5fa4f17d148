#pragma once

#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"

/// The rule of every confirmation: a timer that rises while a press is held, and drains at the same rate when not.
class HoldTimer {
 public:
  /// One frame. True when the timer reaches `threshold` seconds, and it starts over.
  bool Advance(bool isHeld, float threshold, float delta = Time::RealDelta()) {
    if (!Reaches(isHeld, threshold, delta)) return false;
    Reset();
    return true;
  }

  /// The same, but a full timer stays full until it is reset: for a use that lasts beyond the frame it fires in.
  bool Reaches(bool isHeld, float threshold, float delta = Time::RealDelta()) {
    Seconds = isHeld ? Seconds + delta : MoveToward(Seconds, 0, delta);
    return isHeld && Time::HasElapsed(Seconds, threshold);
  }

  float Fill(float threshold) const { return static_cast<float>(Seconds / threshold); }
  void Reset() { Seconds = 0; }

 private:
  double Seconds = 0;
};
