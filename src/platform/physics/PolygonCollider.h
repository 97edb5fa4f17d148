#pragma once

#include "platform/physics/Collider.h"

/// Any outline that does not cross itself, concave ones too.
class PolygonCollider : public Collider {
 public:
  std::vector<Vec2> Points;

  static void Describe(Schema<PolygonCollider>& schema);

 private:
  std::vector<Convex> MakePieces() const override;
};
