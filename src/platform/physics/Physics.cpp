/*
 * Answers each query by taking the mask's layers from the lowest up and asking each layer's index
 * in turn. Fetching an index through PhysicsWorld also brings its moved colliders up to date, so
 * no query needs to do that itself.
 */
#include "platform/physics/Physics.h"

#include <bit>

#include "platform/physics/PhysicsWorld.h"

namespace {

/// Takes the lowest layer out of a mask, and gives its index.
const ShapeIndex& TakeLayer(LayerMask& layers) {
  // The mask must not be empty, since a zero has no lowest bit to name a layer.
  const int layer = std::countr_zero(layers.Bits);
  // Clears the lowest bit: 0b0110 & 0b0101 leaves 0b0100.
  layers.Bits &= layers.Bits - 1;
  return PhysicsWorld::Current().IndexOf(layer);
}

Collider* FirstOverlap(const Convex& area, LayerMask layers) {
  Collider* found = nullptr;
  while (layers.Bits && !found) found = TakeLayer(layers).FirstOverlap(area);
  return found;
}

}  // namespace

Collider* Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
  return FirstOverlap(Convex::Circle(centre, radius), layers);
}

Collider* Physics::OverlapBox(Vec2 centre, Vec2 size, float degrees, LayerMask layers) {
  // Starts from a box one unit wide, so `size` is the full width and height.
  return FirstOverlap(Convex::Box(Rect::Around({}, {1, 1})).Mapped(Affine::From(centre, degrees, size)), layers);
}

void Physics::OverlapCircleAll(Vec2 centre, float radius, LayerMask layers, std::vector<Collider*>& found) {
  found.clear();
  while (layers.Bits) TakeLayer(layers).AllOverlaps(Convex::Circle(centre, radius), found);
}

std::optional<LineHit> Physics::LineCast(Vec2 from, Vec2 to, LayerMask layers) {
  ShapeIndex::Entry nearest;
  while (layers.Bits) TakeLayer(layers).Cast(from, to, nearest);
  if (!nearest.Owner) return std::nullopt;
  return LineHit{nearest.Owner, Lerp(from, to, nearest.Fraction)};
}
