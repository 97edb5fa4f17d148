/*
 * Supplies a collider's area as a single convex circle, and rejects content whose radius is zero
 * or negative.
 */
#include "platform/physics/CircleCollider.h"

#include "platform/scene/Schema.h"

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
  DescribeCollider(schema).Field("Radius", &CircleCollider::Radius).Check([](const CircleCollider& circle) {
    if (circle.Radius <= 0) throw ContentError("a circle needs a radius above 0");
  });
}

std::vector<Convex> CircleCollider::MakePieces() const { return {Convex::Circle({}, Radius)}; }
