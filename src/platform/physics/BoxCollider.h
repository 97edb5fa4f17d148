#pragma once

#include "platform/physics/Collider.h"

/// A rectangle around its object's origin.
class BoxCollider : public Collider {
 public:
  Vec2 Size{1, 1};

  static void Describe(Schema<BoxCollider>& schema);

 private:
  std::vector<Convex> MakePieces() const override;
};
