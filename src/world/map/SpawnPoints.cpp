/*
 * Copies the positions of one group's children when it is built, then gives each entry out once.
 * Points added to the map later are not seen, and two instances for the same group do not know
 * what the other has taken.
 */
#include "world/map/SpawnPoints.h"

#include "platform/Concat.h"
#include "platform/math/Random.h"

std::string_view SpawnPoints::GroupName(Kind kind) {
  constexpr std::array kNames{"PlayerSpawnPoints", "EnemySpawnPoints_S", "EnemySpawnPoints_L", "ObjectSpawnPoints"};
  return kNames[static_cast<size_t>(kind)];
}

SpawnPoints::SpawnPoints(Object& map, Kind kind) : Group(kind) {
  const Ref<Object> group = map.Find(GroupName(kind));
  if (!group) return;
  for (const Object* point : group->Children()) Points.push_back(point->Position());
}

Vec2 SpawnPoints::TakeAny() { return Take(Random::Below(static_cast<int>(Points.size()))); }

Vec2 SpawnPoints::TakeLowest() {
  size_t lowest = 0;
  float lowestY = kLowestBelow;
  for (size_t point = 0; point < Points.size(); ++point) {
    // Equal heights are skipped, so heights of 3, 1 and 1 give the second point.
    if (Points[point].Y >= lowestY) continue;
    lowest = point;
    lowestY = Points[point].Y;
  }
  return Take(lowest);
}

Vec2 SpawnPoints::Take(size_t index) {
  if (IsEmpty()) throw ContentError(Concat("the map has too few usable points in '", GroupName(Group), "'"));
  const Vec2 point = Points[index];
  Points.erase(Points.begin() + static_cast<ptrdiff_t>(index));
  return point;
}
