/*
 * Supplies a collider's area as a single convex box, and rejects content whose width or height is
 * zero or negative.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/scene/Schema.h"

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  DescribeCollider(schema).Field("Size", &BoxCollider::Size).Check([](const BoxCollider& box) {
    if (box.Size.X <= 0 || box.Size.Y <= 0) throw ContentError("a box needs a size above 0");
  });
}

std::vector<Convex> BoxCollider::MakePieces() const { return {Convex::Box(Rect::Around({}, Size))}; }
