#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Convex.h"

class b2DynamicTree;
class Collider;

/// The pieces of one layer's colliders, in world space, in a tree that finds those near a query.
class ShapeIndex {
 public:
  struct Entry {
    Collider* Owner = nullptr;
    float Fraction = 1;  ///< How far along the line.
  };

  ShapeIndex();
  ~ShapeIndex();

  /// Returns the piece's id.
  int Add(const Convex& shape, Collider& owner);
  void Move(int id, const Convex& shape);
  void Remove(int id);

  Collider* FirstOverlap(const Convex& area) const;

  /// Appends the colliders that are not in the list yet.
  void AllOverlaps(const Convex& area, std::vector<Collider*>& found) const;

  /// Replaces `nearest` when the line enters one of these pieces sooner. The line must have a length.
  void Cast(Vec2 from, Vec2 to, Entry& nearest) const;

 private:
  struct Piece {
    Convex Shape;
    Collider* Owner = nullptr;
  };

  std::unique_ptr<b2DynamicTree> Tree;
  std::vector<Piece> Pieces;  ///< By id.
};
