#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Collider.h"

/// Where a line first meets a collider.
struct LineHit {
  Collider* Other = nullptr;
  Vec2 Point;
};

/// Questions about the enabled colliders on some layers, which are found where their objects are at that moment. The
/// pointers that come back are good for the rest of the step; `->Self()` is the object.
namespace Physics {

/// The first collider that touches the area, by layer and then by age; or null.
Collider* OverlapCircle(Vec2 centre, float radius, LayerMask layers);
Collider* OverlapBox(Vec2 centre, Vec2 size, float degrees, LayerMask layers);

/// Replaces the contents of `found`, which a caller can keep so as not to allocate.
void OverlapCircleAll(Vec2 centre, float radius, LayerMask layers, std::vector<Collider*>& found);

/// The nearest hit. A line that starts inside a collider hits it there.
std::optional<LineHit> LineCast(Vec2 from, Vec2 to, LayerMask layers);

}  // namespace Physics
