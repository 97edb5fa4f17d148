/*
 * Turns a drawing in text into a grid of cells and answers questions about it in world units. The
 * constructor checks the drawing and stores the cells from the bottom row up; At is the one place
 * that decides what lies beyond the edge, and the area tests all go through it. Corner and
 * OuterCorner turn cell positions back into world positions.
 */
#include "world/map/MapGrid.h"

#include <algorithm>

#include "platform/Concat.h"
#include "platform/resources/Asset.h"

namespace {

/// Units. More than half of the tallest view, with the camera's lead over the player.
constexpr float kOutskirts = 6;

/// In cells: keeps rounding from turning a touch into an overlap.
constexpr float kTouch = 1e-3f;

// A newline at the end adds no line, but a blank line in the middle stays and then fails the width
// check. The views point into the text, so it must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

float Outward(int index, int count) { return index == 0 ? -kOutskirts : index == count ? kOutskirts : 0; }

}  // namespace

MapGrid::MapGrid(std::string_view drawing, const Legend& legend, const Placement& placement) : Place(placement) {
  const std::vector<std::string_view> lines = Lines(drawing);
  if (lines.empty() || lines.front().empty()) throw ContentError("the grid is empty");
  if (Place.CellSize <= 0) throw ContentError("the cell size must be above 0");
  Columns = static_cast<int>(lines.front().size());

  // Read from the last line up, so that y grows upward: of three lines, the third becomes y = 0.
  // The row in an error message counts from 1 at the top.
  for (size_t row = lines.size(); row > 0; --row) {
    const std::string_view line = lines[row - 1];
    if (line.size() != lines.front().size()) {
      throw ContentError(Concat("row ", row, " of the grid has ", line.size(), " cells, but the first has ", Columns));
    }
    for (const char symbol : line) {
      const auto meaning = legend.find(symbol);
      if (meaning == legend.end()) {
        throw ContentError(
            Concat("row ", row, " of the grid has '", std::string(1, symbol), "', but the legend has not"));
      }
      Cells.push_back(meaning->second);
    }
  }
}

MapGrid::Cell MapGrid::At(int x, int y) const {
  const int column = std::clamp(x, 0, Width() - 1);
  const int row = std::clamp(y, 0, Height() - 1);
  // Outside a freestanding grid there is air. Otherwise the edge cells go on without end: in a
  // grid 10 wide, x = 12 reads column 9.
  if (Place.Freestanding && (column != x || row != y)) return Cell::Air;
  return Cells[row * Columns + column];
}

bool MapGrid::IsFree(const Rect& area) const {
  return EveryCellIn(area, [](Cell cell) { return !IsSolid(cell); });
}

// Not the opposite of IsFree: an area that is partly ground and partly open fails both.
bool MapGrid::IsBuried(const Rect& area) const {
  return EveryCellIn(area, [](Cell cell) { return cell == Cell::Ground; });
}

bool MapGrid::EveryCellIn(const Rect& area, bool (*holds)(Cell)) const {
  const Vec2 from = (area.Min - Corner(0, 0)) / Place.CellSize + Vec2{kTouch, kTouch};
  const Vec2 to = (area.Max - Corner(0, 0)) / Place.CellSize - Vec2{kTouch, kTouch};
  for (int y = static_cast<int>(std::floor(from.Y)); static_cast<float>(y) < to.Y; ++y) {
    for (int x = static_cast<int>(std::floor(from.X)); static_cast<float>(x) < to.X; ++x) {
      if (!holds(At(x, y))) return false;
    }
  }
  return true;
}

bool MapGrid::IsClosed() const {
  for (int x = 0; x < Width(); ++x) {
    if (!IsSolid(x, 0) || !IsSolid(x, Height() - 1)) return false;
  }
  for (int y = 0; y < Height(); ++y) {
    if (!IsSolid(0, y) || !IsSolid(Width() - 1, y)) return false;
  }
  return true;
}

Vec2 MapGrid::Corner(int x, int y) const {
  // Counting in half cells keeps odd sizes exact: 5 columns put x = 0 at -5 halves, or 2.5 cells
  // left of the centre.
  const Vec2 halfCells{static_cast<float>(2 * x - Width()), static_cast<float>(2 * y - Height())};
  return Place.Centre + halfCells * (Place.CellSize / 2);
}

Vec2 MapGrid::OuterCorner(int x, int y) const {
  return Place.Freestanding ? Corner(x, y) : Corner(x, y) + Vec2{Outward(x, Width()), Outward(y, Height())};
}

// Gives one rectangle per cell, without merging neighbours. Unless the grid is freestanding, cells
// on the rim reach 6 units further out: with cells of 1 unit, one in the left column is 7 wide.
std::vector<Rect> MapGrid::Areas(Cell kind) const {
  std::vector<Rect> areas;
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      if (At(x, y) == kind) areas.push_back({OuterCorner(x, y), OuterCorner(x + 1, y + 1)});
    }
  }
  return areas;
}
