/*
 * Gives the same blocks two forms, each worked out from a fresh grid: merged boxes for queries,
 * and closed outlines for the solver.
 */
#include "platform/physics/TerrainCollider.h"

#include "platform/physics/BlockGrid.h"
#include "platform/scene/Schema.h"

namespace {

BlockGrid GridOf(const std::vector<std::array<float, 4>>& blocks) {
  std::vector<Rect> rects;
  for (const auto& [left, bottom, right, top] : blocks) rects.push_back({{left, bottom}, {right, top}});
  return BlockGrid(rects);
}

}  // namespace

void TerrainCollider::Describe(Schema<TerrainCollider>& schema) {
  DescribeCollider(schema).Field("Blocks", &TerrainCollider::Blocks);
}

void TerrainCollider::SetBlocks(const std::vector<Rect>& blocks) {
  Blocks.clear();
  // The order must match the one that GridOf unpacks.
  for (const Rect& block : blocks) Blocks.push_back({block.Min.X, block.Min.Y, block.Max.X, block.Max.Y});
  Reshape();
}

std::vector<Convex> TerrainCollider::MakePieces() const {
  std::vector<Convex> pieces;
  for (const Rect& block : GridOf(Blocks).MergedBlocks()) pieces.push_back(Convex::Box(block));
  return pieces;
}

void TerrainCollider::AddShapes(SolverBody& body, const Affine& toBody) const {
  for (std::vector<Vec2>& outline : GridOf(Blocks).Outlines()) {
    // A counter-clockwise outline has the ground within it, and a clockwise one is a hole, which
    // must stay clockwise. The sign is read before the corners are mapped, because a mirror flips
    // it.
    const bool surroundsSolid = SignedArea(outline) > 0;
    for (Vec2& corner : outline) corner = toBody.Point(corner);
    // A mirror would otherwise put the solid side on the right.
    if ((SignedArea(outline) > 0) != surroundsSolid) std::reverse(outline.begin(), outline.end());
    body.AddOutline(outline, Friction);
  }
}
