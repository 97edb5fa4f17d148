#pragma once

#include "platform/math/Vec2.h"

/// An axis-aligned rectangle.
struct Rect {
  Vec2 Min;
  Vec2 Max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

  constexpr Vec2 Size() const { return Max - Min; }
  constexpr Vec2 Centre() const { return (Min + Max) / 2; }

  /// The point at a fraction of the width and height, counted from the lower left.
  constexpr Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }

  constexpr bool Contains(Vec2 p) const { return p.X >= Min.X && p.X <= Max.X && p.Y >= Min.Y && p.Y <= Max.Y; }

  constexpr bool Overlaps(const Rect& other) const {
    return Min.X <= other.Max.X && Max.X >= other.Min.X && Min.Y <= other.Max.Y && Max.Y >= other.Min.Y;
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
