#pragma once

#include "platform/math/Affine.h"

template <class T>
class Schema;

/// How a piece of scenery moves about its pivot. It follows from the time alone, so it costs nothing while out of view.
struct SpriteMotion {
  /// Degrees to either side.
  float Sway = 0;

  /// Degrees a second, counter-clockwise.
  float Spin = 0;

  /// The share of its opacity that comes and goes.
  float Flicker = 0;

  /// Seconds of one sway or flicker.
  float Period = 3;

  struct Pose {
    Affine Turn;
    float Opacity = 1;
  };

  static void Describe(Schema<SpriteMotion>& schema);

  bool IsStill() const { return Sway == 0 && Spin == 0 && Flicker == 0; }

  /// Sways and flickers travel across the world as a breeze does, but all spins keep in step, so that gears mesh.
  Pose At(double seconds, Vec2 place) const;
};
