#pragma once

#include <cstdint>
#include <utility>

#include "platform/math/Vec2.h"
#include "platform/scene/Time.h"

/// Remembers a value that game code sets as it likes, so that drawing can show it between where the last two frames
/// left it. It learns the value each time a picture is composed, and so needs no setter; after a frame that was not
/// composed, the value is shown as it stands.
template <class T>
class FrameHistory {
 public:
  /// Learns `now`, the value as this frame leaves it, and returns the value as the frame before left it, or nothing
  /// when `now` is to be drawn as it stands.
  const T* Before(const T& now, bool snapped = false) const {
    const Clock& clock = Clock::Current();
    if (!Seen || clock.Frame != Frame) {
      Known = Seen && clock.Frame == Frame + 1;
      std::swap(Previous, Last);
      Frame = clock.Frame;
      Seen = true;
    }
    Last = now;
    return Known && !snapped && clock.Shown < 1 ? &Previous : nullptr;
  }

  /// The value at the moment drawn.
  T Drawn(const T& now, bool snapped = false) const {
    const T* before = Before(now, snapped);
    return before ? Lerp(*before, now, Clock::Current().Shown) : now;
  }

 private:
  mutable T Previous{};
  mutable T Last{};
  mutable uint64_t Frame = 0;
  mutable bool Seen = false;
  mutable bool Known = false;
};
