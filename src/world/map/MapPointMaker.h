#pragma once

#include "platform/scene/Component.h"

/// Says what a point of a map is for. Builds go by the group that holds the point, not by this.
class MapPointMaker : public Component {
 public:
  enum class MakerType { PlayerSpawn, EnemySpawn_S, EnemySpawn_L, ObjectSpawn };

  MakerType makertype = MakerType::PlayerSpawn;
  int ObjectID = 0;

  static void Describe(Schema<MapPointMaker>& schema);
};
