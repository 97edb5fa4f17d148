#pragma once

#include <span>
#include <vector>

#include "platform/math/Rect.h"

/// The union of rectangles that may touch or overlap, cut along all their edges into solid and empty cells.
class BlockGrid {
 public:
  explicit BlockGrid(std::span<const Rect> blocks);

  /// The same area as a few large rectangles.
  std::vector<Rect> MergedBlocks() const;

  /// The corners of each closed border, walked with the solid side on the left.
  std::vector<std::vector<Vec2>> Outlines() const;

 private:
  bool IsSolid(int x, int y) const;
  int CellIndex(int x, int y) const { return y * static_cast<int>(Xs.size()) + x; }
  std::vector<Vec2> Trace(int startX, int startY, std::vector<bool>& walkedEast) const;

  std::vector<float> Xs;
  std::vector<float> Ys;
  std::vector<bool> Solid;  ///< By the cell's lower left corner; the last column and row are empty.
};
