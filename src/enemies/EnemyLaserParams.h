#pragma once

#include "platform/math/Vec2.h"

/// The values that arm one laser.
struct EnemyLaserParams {
  Vec2 SetPos{};
  float SetRotation = 0;

  /// The beam's full width.
  float SetSize = 0.1f;

  /// Seconds of harmless aim line, then seconds of beam.
  float ShotTime = 0;
  float ShotEndTime = 0;

  /// Tints the aim line blue until `HomingTime` seconds of it are left. Turning the laser is up to its owner.
  bool Homing = false;
  float HomingTime = 0;
  bool SoundPlay = false;
};
