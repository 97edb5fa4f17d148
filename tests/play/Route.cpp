/*
 * Measures distances outward from all goal cells at once, by Dijkstra's algorithm on a square
 * grid, so that one plan answers for many points near the start. `Plan` fills the cells, and
 * `DistanceFrom` reads them until the next plan. Raising `Plans` makes the cells of earlier plans
 * stale without clearing them.
 */
#include "play/Route.h"

#include <queue>

#include "platform/physics/Physics.h"
#include "player/PlayerBase.h"

namespace {

constexpr float kCellSize = 0.25f;

/// A little more than the archer's radius.
constexpr float kClearance = 0.1f;

/// How far the search goes on behind the start, so that a dodge away from the goal can be judged too.
constexpr float kOvershoot = 1.5f;

}  // namespace

int Route::IndexAt(Vec2 point) {
  // Short of the border, so that each cell that this gives has all its neighbours.
  const auto along = [](float place) { return std::clamp(FloorToInt(place / kCellSize) + kSide / 2, 1, kSide - 2); };
  return along(point.Y) * kSide + along(point.X);
}

Vec2 Route::CentreOf(int index) {
  const auto along = [](int cell) { return (static_cast<float>(cell - kSide / 2) + 0.5f) * kCellSize; };
  return {along(index % kSide), along(index / kSide)};
}

Route::Cell& Route::Visit(int index) {
  Cell& cell = Cells[index];
  if (cell.Plan != Plans) {
    const Vec2 centre = CentreOf(index);
    // Border cells fail this, which walls the grid in: the search does not spread from them, and
    // so asks for no neighbour outside the array.
    const bool isInside = IndexAt(centre) == index;
    // This also sets `Distance` back to `kNoWay`.
    cell = {Plans, isInside && !Physics::OverlapCircle(centre, kClearance, PlayerBase::Instance->GroundedLayer)};
  }
  return cell;
}

bool Route::Plan(Vec2 from, Vec2 centre, float reach, const std::function<bool(Vec2)>& suits) {
  ++Plans;
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const auto offer = [&](int index, float distance) {
    if (distance < Cells[index].Distance) open.emplace(Cells[index].Distance = distance, index);
  };

  const int first = IndexAt(centre - Vec2{reach, reach});
  const int last = IndexAt(centre + Vec2{reach, reach});
  for (int row = first / kSide; row <= last / kSide; ++row) {
    for (int index = row * kSide + first % kSide; index <= row * kSide + last % kSide; ++index) {
      const Vec2 place = CentreOf(index);
      if (Distance(place, centre) <= reach && Visit(index).Free && (!suits || suits(place))) offer(index, 0);
    }
  }

  // Until the start is reached its distance is `kNoWay`, so the limit stays out of the way.
  while (!open.empty() && open.top().first < DistanceFrom(from) + kOvershoot) {
    const auto [distance, index] = open.top();
    open.pop();
    // A cell is queued again whenever a shorter way to it is found; the older entry is dropped
    // here.
    if (distance > Cells[index].Distance) continue;
    for (const int up : {-kSide, 0, kSide}) {
      for (const int right : {-1, 0, 1}) {
        const int next = index + up + right;
        // A diagonal step needs both cells beside it free, or the way would cut the corner of a
        // wall.
        const bool isOpen = Visit(next).Free && Visit(index + up).Free && Visit(index + right).Free;
        if (isOpen) offer(next, distance + Distance(CentreOf(index), CentreOf(next)));
      }
    }
  }
  return DistanceFrom(from) < kNoWay;
}

float Route::DistanceFrom(Vec2 point) const {
  // Half a cell back, so that the four centres lie around the point: 0.6 falls between 0.375 and
  // 0.625.
  const int corner = IndexAt(point - Vec2{kCellSize, kCellSize} / 2);
  float least = kNoWay;
  for (const int index : {corner, corner + 1, corner + kSide, corner + kSide + 1}) {
    const Cell& cell = Cells[index];
    if (cell.Plan == Plans) least = std::min(least, cell.Distance + Distance(point, CentreOf(index)));
  }
  return least;
}
