#pragma once

#include <functional>
#include <vector>

#include "platform/math/Vec2.h"

/// How far it is through the air to the nearest of some places. The archer can dash as often as she likes, so any
/// gap that she fits through is a way. The terrain is felt anew for each plan, because bosses raise and lower walls.
class Route {
 public:
  /// The distance from where there is no way.
  static constexpr float kNoWay = 1000;

  /// Plans from `from` to any free place within `reach` of `centre` that `suits`. False if there is no way to one.
  bool Plan(Vec2 from, Vec2 centre, float reach, const std::function<bool(Vec2)>& suits = {});

  /// Known only a few moves around the start of the plan, and nearer to the goal.
  float DistanceFrom(Vec2 point) const;

 private:
  struct Cell {
    /// The plan that the other two belong to.
    int Plan = 0;
    bool Free = false;
    float Distance = kNoWay;
  };

  /// Cells along each side of a square around the origin that holds every map.
  static constexpr int kSide = 256;

  static int IndexAt(Vec2 point);
  static Vec2 CentreOf(int index);
  Cell& Visit(int index);

  std::vector<Cell> Cells = std::vector<Cell>(kSide * kSide);
  int Plans = 0;
};
