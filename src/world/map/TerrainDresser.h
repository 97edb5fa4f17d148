#pragma once

#include <optional>
#include <span>

#include "platform/math/Random.h"
#include "world/map/MapGrid.h"
#include "world/map/TerrainKit.h"

class SpriteMesh;

/// Lays a kit's pictures over the ground of a grid. The same grid always gets the same look.
class TerrainDresser {
 public:
  TerrainDresser(const MapGrid& grid, const TerrainKit& kit);

  /// The fill and the foundation, and over them the faces and their corners.
  void DressGround(SpriteMesh& mesh) const;

  /// Props on floors and under ceilings, away from the places where objects may stand.
  void ScatterProps(SpriteMesh& mesh, std::span<const Vec2> objectPoints);

  /// Things in the depth of the ground, which is half the view when the archer stands on a map's floor.
  void BuryProps(SpriteMesh& mesh);

  void HangKeels(SpriteMesh& mesh) const;

 private:
  /// A straight stretch of the ground's outline, from left to right or from bottom to top.
  struct Face {
    Vec2 From;
    Vec2 To;

    /// The ground ends there, and does not turn into a wall or go on as one.
    bool StartsAtCorner = false;
    bool EndsAtCorner = false;
  };

  /// Where the foundation runs, from end to end under the map. Nothing, where there is none.
  std::optional<Rect> FoundationBand() const;

  void FillGround(SpriteMesh& mesh) const;

  /// The faces that look toward the neighbouring cell at (dx, dy).
  std::vector<Face> FacesToward(int dx, int dy) const;

  void Scatter(SpriteMesh& mesh, const Face& face, std::span<const TerrainProp> props, std::span<const Vec2> avoided);

  /// A scale that mirrors a prop, or does not.
  Vec2 EitherWay() { return {Chance.Below(2) == 0 ? 1.0f : -1.0f, 1}; }

  const MapGrid& Grid;
  const TerrainKit& Kit;
  Dice Chance;
};
