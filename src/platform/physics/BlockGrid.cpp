/*
 * Cuts the plane along the blocks' edges, marks the cells that they cover, and reads the area back
 * as merged rectangles or as outlines. Both walks rely on the last column and row staying empty,
 * which stops them at the right and upper sides.
 */
#include "platform/physics/BlockGrid.h"

namespace {

constexpr float kSameLine = 0.002f;  // edges this close differ only by rounding

/// A way to walk from a grid corner, and the cell that lies ahead on the left.
struct Way {
  int X, Y;
  int LeftCellX, LeftCellY;
};

// East, north, west, south: each is a left turn from the one before.
constexpr Way kWays[] = {{1, 0, 0, 0}, {0, 1, -1, 0}, {-1, 0, -1, -1}, {0, -1, 0, -1}};
constexpr int kEast = 0;

constexpr int LeftOf(int way) { return (way + 1) % 4; }
constexpr int RightOf(int way) { return (way + 3) % 4; }

std::vector<float> CutLines(std::span<const Rect> blocks, float Vec2::*axis) {
  std::vector<float> lines;
  for (const Rect& block : blocks) lines.insert(lines.end(), {block.Min.*axis, block.Max.*axis});
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end(), [](float a, float b) { return b - a < kSameLine; }), lines.end());
  return lines;
}

// The last line at or below a place. Edges at 1 and 1.001 share the line at 1, as the lowest of a
// group is kept, and both find it here.
int LineAt(const std::vector<float>& lines, float place) {
  return static_cast<int>(std::upper_bound(lines.begin(), lines.end(), place) - lines.begin()) - 1;
}

}  // namespace

BlockGrid::BlockGrid(std::span<const Rect> blocks)
    : Xs(CutLines(blocks, &Vec2::X)), Ys(CutLines(blocks, &Vec2::Y)), Solid(Xs.size() * Ys.size()) {
  for (const Rect& block : blocks) {
    const int left = LineAt(Xs, block.Min.X);
    const int right = LineAt(Xs, block.Max.X);
    for (int y = LineAt(Ys, block.Min.Y), top = LineAt(Ys, block.Max.Y); y < top; ++y) {
      for (int x = left; x < right; ++x) Solid[CellIndex(x, y)] = true;
    }
  }
}

std::vector<Rect> BlockGrid::MergedBlocks() const {
  std::vector<Rect> blocks;
  std::vector<bool> remaining = Solid;
  const auto cell = [&](int x, int y) { return remaining.begin() + CellIndex(x, y); };
  for (int y = 0; y < std::ssize(Ys); ++y) {
    for (int x = 0; x < std::ssize(Xs); ++x) {
      if (!*cell(x, y)) continue;
      int right = x;
      while (*cell(right, y)) ++right;
      int top = y;
      // Grows the run upward while the whole row is solid, and clears what it takes so that no
      // cell is used twice. Two cells side by side with a third above the left one give a block of
      // two, then a block of one.
      while (std::find(cell(x, top), cell(right, top), false) == cell(right, top)) {
        std::fill(cell(x, top), cell(right, top), false);
        ++top;
      }
      blocks.push_back({{Xs[x], Ys[y]}, {Xs[right], Ys[top]}});
    }
  }
  return blocks;
}

std::vector<std::vector<Vec2>> BlockGrid::Outlines() const {
  std::vector<std::vector<Vec2>> outlines;
  std::vector<bool> walkedEast(Solid.size());
  // Every border runs east somewhere, along the underside of a cell.
  for (int y = 0; y < std::ssize(Ys); ++y) {
    for (int x = 0; x < std::ssize(Xs); ++x) {
      if (IsSolid(x, y) && !IsSolid(x, y - 1) && !walkedEast[CellIndex(x, y)]) {
        outlines.push_back(Trace(x, y, walkedEast));
      }
    }
  }
  return outlines;
}

// Guards only the low sides, where a walk looks one cell outside the grid.
bool BlockGrid::IsSolid(int x, int y) const { return x >= 0 && y >= 0 && Solid[CellIndex(x, y)]; }

std::vector<Vec2> BlockGrid::Trace(int startX, int startY, std::vector<bool>& walkedEast) const {
  std::vector<Vec2> corners;
  int x = startX;
  int y = startY;
  int way = kEast;
  const auto solidLeftOf = [&](int each) { return IsSolid(x + kWays[each].LeftCellX, y + kWays[each].LeftCellY); };
  do {
    if (way == kEast) walkedEast[CellIndex(x, y)] = true;
    x += kWays[way].X;
    y += kWays[way].Y;
    // Turns left where the cell ahead on the left is empty, right where both cells ahead are
    // solid, and otherwise goes straight. A lone cell gives four left turns. As the left is tested
    // first, blocks that meet only at a corner get separate outlines.
    const int next = !solidLeftOf(way) ? LeftOf(way) : solidLeftOf(RightOf(way)) ? RightOf(way) : way;
    if (next != way) corners.push_back({Xs[x], Ys[y]});
    way = next;
  } while (x != startX || y != startY || way != kEast);
  return corners;
}
