#pragma once

#include "platform/physics/Collider.h"

/// A circle around its object's origin.
class CircleCollider : public Collider {
 public:
  float Radius = 0.5f;

  static void Describe(Schema<CircleCollider>& schema);

 private:
  std::vector<Convex> MakePieces() const override;
};
