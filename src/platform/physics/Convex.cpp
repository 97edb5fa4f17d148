/*
 * Answers overlap and line questions for circles and counter-clockwise polygons, mostly from the
 * sign of a cross product: a point is inside a polygon when it lies left of each edge. Overlaps
 * and Entry pick a helper by the kind of shape, and the helpers walk the edges from the last
 * corner so that the closing edge is included. Mapped and Triangulate both keep the
 * counter-clockwise order, without which inside and outside would change places.
 */
#include "platform/physics/Convex.h"

namespace {

/// Positive when `b` points to the left of `a`.
float Cross(Vec2 a, Vec2 b) { return a.X * b.Y - a.Y * b.X; }

std::span<const Vec2> Corners(const Convex& shape) { return std::span(shape.Points).first(shape.Count); }

bool IsWithin(Vec2 offset, float radius) { return Dot(offset, offset) <= radius * radius; }

// Projects the point onto the edge as a fraction of its length. For the edge (0, 0) to (4, 0) and
// the point (1, 3) that is 4 / 16, a quarter of the way. Equal ends would divide by zero, so they
// give the start.
Vec2 NearestOnEdge(Vec2 from, Vec2 to, Vec2 point) {
  const Vec2 edge = to - from;
  return edge == Vec2{} ? from : Lerp(from, to, Dot(point - from, edge) / Dot(edge, edge));
}

bool PolygonMeetsCircle(const Convex& polygon, Vec2 centre, float radius) {
  bool inside = true;
  Vec2 from = Corners(polygon).back();
  for (const Vec2 to : Corners(polygon)) {
    if (Cross(to - from, centre - from) <= 0) {
      if (IsWithin(centre - NearestOnEdge(from, to, centre), radius)) return true;
      // The centre is not inside, but a later edge may still be within reach, so the loop goes on.
      inside = false;
    }
    from = to;
  }
  return inside;
}

bool HasSeparatingEdge(const Convex& polygon, const Convex& other) {
  const std::span<const Vec2> points = Corners(other);
  Vec2 from = Corners(polygon).back();
  for (const Vec2 to : Corners(polygon)) {
    // Strictly less, so polygons that only share an edge or a corner count as overlapping.
    const auto isOutside = [&](Vec2 point) { return Cross(to - from, point - from) < 0; };
    if (std::all_of(points.begin(), points.end(), isOutside)) return true;
    from = to;
  }
  return false;
}

std::optional<float> CircleEntry(Vec2 centre, float radius, Vec2 from, Vec2 to) {
  if (IsWithin(from - centre, radius)) return 0.0f;
  // A line with equal ends leaves by this check or the one before, so its length is never zero in
  // the divisions below.
  if (!IsWithin(NearestOnEdge(from, to, centre) - centre, radius)) return std::nullopt;
  const Vec2 direction = (to - from) / Distance(from, to);
  const float miss = Cross(direction, centre - from);
  // From (0, 0) to (10, 0) with the centre (5, 3) and radius 5, the miss is 3, half the chord is 4
  // and the entry is (5 - 4) / 10 = 0.1. The max keeps rounding on a grazing line from putting a
  // negative number under the root.
  const float halfChord = std::sqrt(std::max(radius * radius - miss * miss, 0.0f));
  return Clamp01((Dot(direction, centre - from) - halfChord) / Distance(from, to));
}

// Clips the line by each edge in turn.
std::optional<float> PolygonEntry(const Convex& polygon, Vec2 from, Vec2 to) {
  float entry = 0;
  float exit = 1;
  Vec2 previous = Corners(polygon).back();
  for (const Vec2 corner : Corners(polygon)) {
    const float depth = Cross(corner - previous, from - previous);
    const float approach = Cross(corner - previous, to - from);
    // Depth changes evenly along the line and is zero at -depth / approach. For a box whose left
    // side is at x = 2 and 2 tall, a line from (0, 0) to (10, 0) has depth -4 and approach 20, so
    // it enters at 0.2.
    if (approach > 0) entry = std::max(entry, -depth / approach);
    if (approach < 0) exit = std::min(exit, -depth / approach);
    // A line parallel to an edge and outside it can never come in.
    if (entry > exit || (approach == 0 && depth < 0)) return std::nullopt;
    previous = corner;
  }
  return entry;
}

bool IsEar(const Convex& triangle, std::span<const Vec2> polygon) {
  const std::span<const Vec2> corners = Corners(triangle);
  // A positive area rules out reflex and flat corners. Points equal to one of the triangle's
  // corners are skipped by value, since they would touch it and refuse every ear.
  return SignedArea(corners) > 0 && std::none_of(polygon.begin(), polygon.end(), [&](Vec2 point) {
           return std::count(corners.begin(), corners.end(), point) == 0 && PolygonMeetsCircle(triangle, point, 0);
         });
}

}  // namespace

Rect Convex::Bounds() const {
  if (IsCircle()) return Rect::Around(Points[0], Vec2{Radius, Radius} * 2);
  Rect bounds{Points[0], Points[0]};
  for (const Vec2 point : Corners(*this)) {
    bounds.Min = {std::min(bounds.Min.X, point.X), std::min(bounds.Min.Y, point.Y)};
    bounds.Max = {std::max(bounds.Max.X, point.X), std::max(bounds.Max.Y, point.Y)};
  }
  return bounds;
}

Convex Convex::Mapped(const Affine& map) const {
  if (IsCircle()) return Circle(map.Point(Points[0]), Radius * std::max(map.AxisX.Length(), map.AxisY.Length()));
  const float handedness = Cross(map.AxisX, map.AxisY);
  // A polygon that has been scaled flat has no inside to tell from its outside.
  if (handedness == 0) return Circle(map.Origin, 0);
  Convex mapped = *this;
  // A mirror turns counter-clockwise into clockwise, so the corners are then taken backwards.
  for (int i = 0; i < Count; ++i) mapped.Points[i] = map.Point(Points[handedness > 0 ? i : Count - 1 - i]);
  return mapped;
}

bool Convex::Overlaps(const Convex& other) const {
  if (IsCircle() && other.IsCircle()) return IsWithin(Points[0] - other.Points[0], Radius + other.Radius);
  if (IsCircle()) return PolygonMeetsCircle(other, Points[0], Radius);
  if (other.IsCircle()) return PolygonMeetsCircle(*this, other.Points[0], other.Radius);
  // A line that separates two convex polygons can be found along an edge of one or the other, so
  // both must be tried.
  return !HasSeparatingEdge(*this, other) && !HasSeparatingEdge(other, *this);
}

std::optional<float> Convex::Entry(Vec2 from, Vec2 to) const {
  return IsCircle() ? CircleEntry(Points[0], Radius, from, to) : PolygonEntry(*this, from, to);
}

std::vector<Convex> Triangulate(std::vector<Vec2> polygon) {
  if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
  std::vector<Convex> triangles;
  // Ends when two points are left or a full round finds no ear, so an outline without area gives
  // an empty list.
  for (std::size_t i = 0; i < polygon.size() && polygon.size() >= 3;) {
    const std::size_t count = polygon.size();
    const Convex triangle{{polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]}, 3};
    if (IsEar(triangle, polygon)) {
      triangles.push_back(triangle);
      polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
      // A cut changes the neighbours of the corners beside it, so one refused earlier may now be
      // an ear.
      i = 0;
    } else {
      ++i;
    }
  }
  return triangles;
}

float SignedArea(std::span<const Vec2> polygon) {
  float area = 0;
  // Adds up a fan of triangles from the first point; in a concave outline the negative ones take
  // away the excess. Fewer than three points give 0.
  for (std::size_t i = 2; i < polygon.size(); ++i) area += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
  return area / 2;
}
