#pragma once

#include "world/map/MapGrid.h"
#include "world/map/SpawnPoints.h"
#include "world/map/TerrainKit.h"

class ContentNode;

/// A map drawn as a grid of characters. At its creation it becomes ground, the ground's pictures, and the groups of
/// points, to which the map's file may also add points of its own by hand.
class MapLayout : public Component {
 public:
  static void Describe(Schema<MapLayout>& schema);

  MapGrid Cells() const { return {Grid, Legend.Meanings, Placement}; }

 private:
  /// Content writes it as a map from characters to kinds of cell.
  struct Symbols {
    MapGrid::Legend Meanings;

    static Symbols Read(const ContentNode& node);
  };

  void OnCreate() override;

  void Validate() const;
  std::vector<Vec2> AllPoints(const MapGrid& cells, SpawnPoints::Kind kind) const;
  void AddPoints(const MapGrid& cells, SpawnPoints::Kind kind);

  std::string Grid;
  Symbols Legend;
  MapGrid::Placement Placement;
  std::optional<TerrainKit> Kit;

  /// Scatters the kit's props over floors and ceilings; a map that is decorated by hand goes without.
  bool Props = true;

  /// What a build takes from this map without asking whether there is any left.
  int ObjectPointsNeeded = 1;
};
