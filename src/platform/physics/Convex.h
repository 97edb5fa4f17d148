#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/Affine.h"

/// The piece that every collider and query is made of: a circle (one point and a radius), or a convex polygon of
/// three or four points, counter-clockwise.
struct Convex {
  static constexpr int kMaxPoints = 4;

  std::array<Vec2, kMaxPoints> Points;
  int Count = 0;
  float Radius = 0;

  static constexpr Convex Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }

  static constexpr Convex Box(const Rect& rect) {
    return {{rect.Min, Vec2{rect.Max.X, rect.Min.Y}, rect.Max, Vec2{rect.Min.X, rect.Max.Y}}, 4};
  }

  bool IsCircle() const { return Count == 1; }

  Rect Bounds() const;

  /// A circle stays one, and grows by the larger of the two scales.
  Convex Mapped(const Affine& map) const;

  bool Overlaps(const Convex& other) const;

  /// How far along a line, from 0 to 1, it first lies inside; 0 for a line that starts inside.
  std::optional<float> Entry(Vec2 from, Vec2 to) const;
};

/// Cuts a polygon that does not cross itself into triangles. It may be concave and wound either way.
std::vector<Convex> Triangulate(std::vector<Vec2> polygon);

/// Positive for a counter-clockwise polygon.
float SignedArea(std::span<const Vec2> polygon);
