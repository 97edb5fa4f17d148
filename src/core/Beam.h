#pragma once

#include <optional>

#include "platform/scene/Component.h"

/// What every laser shares: it runs along its object's up to the first ground, swells with a flicker, then narrows and
/// blinks out.
struct Beam {
  /// The full width, and the width now.
  float Size = 0.1f;
  float NowSize = 0;

  /// Frames into the flicker, or into the last blink.
  int LaserShotAnimCount = 0;

  /// It has narrowed to nothing and is giving its last blink.
  bool EndAnimation = false;

  /// Where a beam from that object meets the ground, if it does.
  static std::optional<Vec2> End(const Object& source, LayerMask ground);

  /// Scatters sparks along such a beam.
  static void LeaveSparks(const Object& source, LayerMask ground, int count);

  /// For the start of each of a laser's states.
  void RestartAnimation();

  /// Counts a frame of the seven-frame flicker; true in its last four.
  bool Flicker();

  // One frame of each.
  void Swell();
  void Narrow();

  bool IsGone() const;
  float DrawnWidth() const;
};
