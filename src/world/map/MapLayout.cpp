/*
 * Turns a map drawn in characters into a collider, pictures and groups of spawn points. Content
 * fills the fields through `Describe`, whose check builds a grid and rejects maps without a usable
 * start; creation builds the grid again, gives its solid cells to physics and lets the dresser
 * draw its ground. A freestanding map is spared the checks of its outline and points, and makes no
 * point groups. Points are worked out in the map's own space, and move to world space only when
 * they become objects.
 */
#include "world/map/MapLayout.h"

#include <algorithm>

#include "platform/physics/TerrainCollider.h"
#include "platform/render/SpriteMesh.h"
#include "platform/scene/Schema.h"
#include "world/map/TerrainDresser.h"

namespace {

using Cell = MapGrid::Cell;
using Kind = SpawnPoints::Kind;

Cell CellOf(Kind kind) {
  // The kind's number is the index, so the entries must keep the order of the enumerators of
  // `Kind`.
  constexpr std::array kCells{Cell::PlayerSpawn, Cell::EnemySpawn_S, Cell::EnemySpawn_L, Cell::ObjectSpawn};
  return kCells[static_cast<size_t>(kind)];
}

/// Enemies float in the middle of their cell; the rest stand on its floor.
std::vector<Vec2> MarkedPoints(const MapGrid& cells, Kind kind) {
  const bool floats = kind == Kind::EnemySpawn_S || kind == Kind::EnemySpawn_L;
  std::vector<Vec2> points;
  for (const Rect& cell : cells.Areas(CellOf(kind))) {
    // In a cell of 0.5 units whose floor is at 1, an enemy point lies at 1.25 and a player point
    // at 1.2.
    points.push_back(floats ? cell.Centre() : Vec2{cell.Centre().X, cell.Min.Y + SpawnPoints::kHeight});
  }
  return points;
}

}  // namespace

MapLayout::Symbols MapLayout::Symbols::Read(const ContentNode& node) {
  Symbols symbols;
  for (const ContentNode& entry : node.Map()) {
    // The size counts bytes, so a character that UTF-8 writes in several bytes is refused as well.
    if (entry.Key.size() != 1) entry.Fail("a symbol of the legend is one character");
    symbols.Meanings[entry.Key.front()] = static_cast<Cell>(ReadChoice(kMemberNames<Cell>, entry));
  }
  return symbols;
}

void MapLayout::Describe(Schema<MapLayout>& schema) {
  schema.Field("Grid", &MapLayout::Grid)
      .Field("Legend", &MapLayout::Legend)
      .Field("CellSize", [](MapLayout& map) -> float& { return map.Placement.CellSize; })
      .Field("Centre", [](MapLayout& map) -> Vec2& { return map.Placement.Centre; })
      .Field("Freestanding", [](MapLayout& map) -> bool& { return map.Placement.Freestanding; })
      .Field("Kit", &MapLayout::Kit)
      .Field("Props", &MapLayout::Props)
      .Field("ObjectPointsNeeded", &MapLayout::ObjectPointsNeeded)
      .Check(&MapLayout::Validate);
}

void MapLayout::Validate() const {
  // Building the grid throws on a faulty drawing, so even a freestanding map is checked that far.
  const MapGrid cells = Cells();
  if (!Kit) throw ContentError("a map needs a Kit");
  if (Placement.Freestanding) return;
  if (!cells.IsClosed()) throw ContentError("the map is not closed by ground on all sides");

  const std::vector<Vec2> starts = AllPoints(cells, Kind::PlayerSpawn);
  const auto isFree = [&](Vec2 point) { return cells.IsFree(Rect::Around(point, SpawnPoints::kPlayerRoom)); };
  // One open point is enough. With no points at all `none_of` is true, so that map is refused too.
  if (std::none_of(starts.begin(), starts.end(), isFree)) throw ContentError("the map has no player point in the open");

  const int objectPoints = static_cast<int>(AllPoints(cells, Kind::ObjectSpawn).size());
  if (objectPoints < ObjectPointsNeeded) {
    throw ContentError(Concat("the map has ", objectPoints, " object points, but needs ", ObjectPointsNeeded));
  }
}

/// Before the creation step, which turns the marked points into objects too.
std::vector<Vec2> MapLayout::AllPoints(const MapGrid& cells, Kind kind) const {
  std::vector<Vec2> points = MarkedPoints(cells, kind);
  const SpawnPoints byHand(Self(), kind);
  // Points placed by hand come in world space, while the grid and the marked points use the map's
  // own.
  for (const Vec2 point : byHand.All()) points.push_back(Self().Transform().Inverse().Point(point));
  return points;
}

void MapLayout::OnCreate() {
  const MapGrid cells = Cells();
  // Barriers stop bodies as ground does but get no picture, so they join only the collider's
  // blocks.
  std::vector<Rect> blocks = cells.Areas(Cell::Ground);
  for (const Rect& barrier : cells.Areas(Cell::Barrier)) blocks.push_back(barrier);
  Require<TerrainCollider>("Ground")->SetBlocks(blocks);

  TerrainDresser dresser(cells, *Kit);
  SpriteMesh& scenery = *Require<SpriteMesh>("Scenery");
  SpriteMesh& ground = *Require<SpriteMesh>("Ground");
  dresser.DressGround(ground);
  dresser.BuryProps(ground);
  if (Props) dresser.ScatterProps(scenery, AllPoints(cells, Kind::ObjectSpawn));
  dresser.HangKeels(scenery);

  if (Placement.Freestanding) return;
  // This comes last: once the marked points are children of their groups, `AllPoints` would list
  // each of them twice.
  for (const Kind kind : SpawnPoints::kKinds) AddPoints(cells, kind);
}

void MapLayout::AddPoints(const MapGrid& cells, Kind kind) {
  const std::string name(SpawnPoints::GroupName(kind));
  Ref<Object> group = Self().Find(name);
  // A group made by hand is kept and added to; otherwise one is made, even if the drawing marks no
  // point of this kind.
  if (!group) group = Self().AddChild(name);
  for (const Vec2 position : MarkedPoints(cells, kind)) {
    const Ref<Object> point = group->AddChild("Point");
    point->SetPosition(Self().Transform().Point(position));
    point->Add<MapPointMaker>()->makertype = kind;
  }
}
