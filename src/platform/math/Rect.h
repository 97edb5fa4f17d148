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

  /// The inverse of `At`.
  constexpr Vec2 FractionOf(Vec2 p) const { return {(p.X - Min.X) / Size().X, (p.Y - Min.Y) / Size().Y}; }

  constexpr bool Contains(Vec2 p) const { return p.X >= Min.X && p.X <= Max.X && p.Y >= Min.Y && p.Y <= Max.Y; }

  constexpr bool Overlaps(const Rect& other) const {
    return Min.X <= other.Max.X && Max.X >= other.Min.X && Min.Y <= other.Max.Y && Max.Y >= other.Min.Y;
  }

  /// The part that both share; its size is negative where they share none.
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
            {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
  }

  /// The rectangle grown to hold a point.
  constexpr Rect Including(Vec2 p) const {
    return {{std::min(Min.X, p.X), std::min(Min.Y, p.Y)}, {std::max(Max.X, p.X), std::max(Max.Y, p.Y)}};
  }

  /// The rectangle grown to hold another.
  constexpr Rect Including(const Rect& other) const { return Including(other.Min).Including(other.Max); }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
