/*
 * Stores each rectangle in one lane of a group of eight, adding groups until the place exists.
 */
#include "platform/physics/BoundsList.h"

#include <limits>

void BoundsList::Set(size_t place, const Rect& bounds) {
  // Not a number, which fails every comparison.
  while (place >= Groups.size() * kLanes) Groups.emplace_back().MinX.fill(std::numeric_limits<float>::quiet_NaN());
  Group& group = Groups[place / kLanes];
  // Place 10 is lane 2 of group 1.
  const size_t lane = place % kLanes;
  group.MinX[lane] = bounds.Min.X;
  group.MinY[lane] = bounds.Min.Y;
  group.MaxX[lane] = bounds.Max.X;
  group.MaxY[lane] = bounds.Max.Y;
}
