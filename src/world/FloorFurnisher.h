#pragma once

#include "world/FloorParameters.h"
#include "world/map/SpawnPoints.h"

class AccsessObject;

/// Puts the player, the enemies and the objects of one floor on the points of the map that has just been made.
class FloorFurnisher {
 public:
  FloorFurnisher(const MapManager& maps, const FloorParameters& card);

  /// Gives the floor's teleporter.
  Ref<AccsessObject> Furnish();

 private:
  void PlacePlayer();
  void PlaceSmallEnemies();
  std::optional<Vec2> TakeSmallEnemyPoint();
  void PlaceLargeEnemies();
  int RollLargeEnemyCount() const;
  void PlaceBoss(Ref<AccsessObject> teleporter) const;

  Ref<AccsessObject> PlaceTeleporter();
  void PlaceLifeItem();
  void PlaceShop();
  void PlaceGachaShop();
  void PlaceBoxes();

  const MapManager& Maps;
  const FloorParameters& Card;
  SpawnPoints PlayerPoints;
  SpawnPoints SmallEnemyPoints;
  SpawnPoints LargeEnemyPoints;
  SpawnPoints ObjectPoints;

  /// The energy that the small enemies share.
  int AreaEnergy = 0;
};
