#pragma once

#include "world/map/MapPointMaker.h"

/// The points of one group of a map that a build has not used yet.
class SpawnPoints {
 public:
  using Kind = MapPointMaker::MakerType;

  static constexpr std::array kKinds{Kind::PlayerSpawn, Kind::EnemySpawn_S, Kind::EnemySpawn_L, Kind::ObjectSpawn};

  /// Player and object points lie this far above the ground.
  static constexpr float kHeight = 0.2f;

  /// The air that a player point needs around it.
  static constexpr Vec2 kPlayerRoom{0.2f, 0.2f};

  /// From an object point to the origin of a teleporter or a stall.
  static constexpr Vec2 kStallLift{0, 0.12f};

  /// Only points below this height take part in the search for the lowest.
  static constexpr float kLowestBelow = 256;

  /// The name of the map's child that holds the points of a kind.
  static std::string_view GroupName(Kind kind);

  /// A map without that group has no such points.
  SpawnPoints(Object& map, Kind kind);

  bool IsEmpty() const { return Points.empty(); }
  const std::vector<Vec2>& All() const { return Points; }

  /// Each removes the point that it gives. Having none left is a content error.
  Vec2 TakeAny();
  Vec2 TakeFirst() { return Take(0); }

  /// The lowest of the points below `kLowestBelow`, the first of any that tie; the first point when none lies below.
  Vec2 TakeLowest();

 private:
  Vec2 Take(size_t index);

  Kind Group;
  std::vector<Vec2> Points;
};
