/*
 * Cuts the outline into triangles for the collider, and rejects content that yields none, such as
 * three points on one line.
 */
#include "platform/physics/PolygonCollider.h"

#include "platform/scene/Schema.h"

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
  DescribeCollider(schema).Field("Points", &PolygonCollider::Points).Check([](const PolygonCollider& polygon) {
    if (polygon.MakePieces().empty()) throw ContentError("the points of a polygon must enclose an area");
  });
}

std::vector<Convex> PolygonCollider::MakePieces() const { return Triangulate(Points); }
