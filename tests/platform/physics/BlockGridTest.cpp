/*
 * Builds a grid from each of the 512 patterns of a 3 x 3 square and compares two areas with the
 * number of cells.
 */
#include <gtest/gtest.h>

#include "platform/physics/BlockGrid.h"
#include "platform/physics/Convex.h"

namespace {

TEST(BlockGridTest, OutlinesAndMergedBlocksCoverTheUnionOfEveryPatternOfCells) {
  constexpr int kSide = 3;
  for (int pattern = 0; pattern < 1 << kSide * kSide; ++pattern) {
    std::vector<Rect> cells;
    for (int cell = 0; cell < kSide * kSide; ++cell) {
      const Vec2 corner{static_cast<float>(cell % kSide), static_cast<float>(cell / kSide)};
      if (pattern >> cell & 1) cells.push_back({corner, corner + Vec2{1, 1}});
    }
    const BlockGrid grid(cells);
    float outlined = 0;
    // Holes must wind the other way and so subtract: a ring of eight cells gives 9 - 1 = 8.
    for (const std::vector<Vec2>& outline : grid.Outlines()) outlined += SignedArea(outline);
    float merged = 0;
    // Blocks that overlapped would count twice and miss the sum.
    for (const Rect& block : grid.MergedBlocks()) merged += block.Size().X * block.Size().Y;
    EXPECT_EQ(outlined, cells.size()) << pattern;
    EXPECT_EQ(merged, cells.size()) << pattern;
  }
}

}  // namespace
