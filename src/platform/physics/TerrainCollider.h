#pragma once

#include "platform/physics/Collider.h"

/// Ground made of rectangles that may touch or overlap. Queries find it solid throughout, while bodies meet only the
/// outline of the whole, so that nothing snags where two rectangles join.
class TerrainCollider : public Collider {
 public:
  static void Describe(Schema<TerrainCollider>& schema);

  /// In the object's plane.
  void SetBlocks(const std::vector<Rect>& blocks);

 private:
  std::vector<Convex> MakePieces() const override;
  void AddShapes(SolverBody& body, const Affine& toBody) const override;

  /// Content writes each as `[left, bottom, right, top]`.
  std::vector<std::array<float, 4>> Blocks;
};
