#pragma once

#include "platform/math/Rect.h"

/// Maps points of one plane into another: where its two axes point, and where its origin lies.
struct Affine {
  Vec2 AxisX{1, 0};
  Vec2 AxisY{0, 1};
  Vec2 Origin;

  /// Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 up = degrees == 0 ? Vec2{0, 1} : Heading(degrees);
    return {Vec2{up.Y, -up.X} * scale.X, up * scale.Y, position};
  }

  constexpr Vec2 Direction(Vec2 v) const { return AxisX * v.X + AxisY * v.Y; }
  constexpr Vec2 Point(Vec2 p) const { return Origin + Direction(p); }

  /// The smallest rectangle that holds a mapped one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 x = AxisX * rect.Size().X;
    const Vec2 y = AxisY * rect.Size().Y;
    return Rect::Around(Point(rect.Centre()), {std::abs(x.X) + std::abs(y.X), std::abs(x.Y) + std::abs(y.Y)});
  }

  /// A map that has been scaled flat has no inverse; it gives one that sends every point to the origin.
  constexpr Affine Inverse() const {
    const float determinant = AxisX.X * AxisY.Y - AxisX.Y * AxisY.X;
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{AxisY.Y, -AxisX.Y} / determinant, Vec2{-AxisY.X, AxisX.X} / determinant, {}};
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
  }

  /// Applies `inner` first.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Direction(inner.AxisX), outer.Direction(inner.AxisY), outer.Point(inner.Origin)};
  }
};
