#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"

/// The cells of a map, placed in the map's plane. Columns count from the left and rows from the bottom.
class MapGrid {
 public:
  /// A barrier is ground that is not drawn. The last four are air that holds a point.
  enum class Cell { Air, Ground, Barrier, PlayerSpawn, EnemySpawn_S, EnemySpawn_L, ObjectSpawn };

  using Legend = std::map<char, Cell>;

  struct Placement {
    float CellSize = 0.5f;
    Vec2 Centre;

    /// Air lies around it. Otherwise its outermost cells go on outward, further than the camera sees.
    bool Freestanding = false;
  };

  /// Reads one line of `drawing` for each row, from the top. Throws `ContentError`.
  MapGrid(std::string_view drawing, const Legend& legend, const Placement& placement);

  int Width() const { return Columns; }
  int Height() const { return static_cast<int>(Cells.size()) / Columns; }

  /// Also answers for places outside the grid.
  Cell At(int x, int y) const;
  bool IsGround(int x, int y) const { return At(x, y) == Cell::Ground; }
  bool IsSolid(int x, int y) const { return IsSolid(At(x, y)); }

  /// Whether no solid cell reaches into an area; touching it does not count.
  bool IsFree(const Rect& area) const;

  /// Whether an area lies wholly in drawn ground.
  bool IsBuried(const Rect& area) const;

  /// Whether every outermost cell is solid.
  bool IsClosed() const;

  /// The lower left corner of a cell.
  Vec2 Corner(int x, int y) const;

  /// As `Corner`, but moved out to where the outermost cells end.
  Vec2 OuterCorner(int x, int y) const;

  /// A rectangle for each cell of a kind, row by row from the bottom.
  std::vector<Rect> Areas(Cell kind) const;

 private:
  static bool IsSolid(Cell cell) { return cell == Cell::Ground || cell == Cell::Barrier; }
  bool EveryCellIn(const Rect& area, bool (*holds)(Cell)) const;

  Placement Place;
  int Columns = 0;
  std::vector<Cell> Cells;
};
