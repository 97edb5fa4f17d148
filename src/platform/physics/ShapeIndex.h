#pragma once

#include <vector>

#include "platform/physics/BoundsList.h"
#include "platform/physics/Convex.h"

class Collider;

/// The pieces of one layer's colliders, in world space and oldest first. A layer holds dozens of pieces, not
/// thousands, so a scan of their packed bounds is quicker than a walk down a tree.
class ShapeIndex {
 public:
  struct Entry {
    Collider* Owner = nullptr;
    float Fraction = 1;  ///< How far along the line.
  };

  /// Adds a collider's pieces, or moves those that it has here already.
  void Place(Collider& owner, std::span<const Convex> pieces, const Affine& toWorld);
  void Remove(const Collider& owner);

  Collider* FirstOverlap(const Convex& area) const;

  /// Appends each collider once.
  void AllOverlaps(const Convex& area, std::vector<Collider*>& found) const;

  /// Replaces `nearest` when the line enters one of these pieces sooner.
  void Cast(Vec2 from, Vec2 to, Entry& nearest) const;

 private:
  // One of each for every piece; a collider's pieces lie together.
  BoundsList Bounds;
  std::vector<Convex> Shapes;
  std::vector<Collider*> Owners;
};
