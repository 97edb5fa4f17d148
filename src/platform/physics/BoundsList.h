#pragma once

#include <array>
#include <vector>

#include "platform/math/Rect.h"

/// Rectangles, laid out so that the processor compares several with an area at once and takes one branch for them.
class BoundsList {
 public:
  /// A place past the end may be set; those that are passed over touch nothing.
  void Set(size_t place, const Rect& bounds);
  void Clear() { Groups.clear(); }

  /// Calls `visit` with the place of each one that touches `area`, in order, until it answers true.
  void VisitTouching(const Rect& area, auto visit) const {
    for (size_t group = 0; group < Groups.size(); ++group) {
      if (!Groups[group].AnyTouches(area)) continue;
      for (size_t lane = 0; lane < kLanes; ++lane) {
        if (Groups[group].Touches(lane, area) && visit(group * kLanes + lane)) return;
      }
    }
  }

 private:
  static constexpr size_t kLanes = 8;

  struct Group {
    std::array<float, kLanes> MinX, MinY, MaxX, MaxY;

    // No `&&` and no early return: either would keep the compiler from using vector instructions.
    int Touches(size_t lane, const Rect& area) const {
      return int{MinX[lane] <= area.Max.X} & int{MinY[lane] <= area.Max.Y} & int{MaxX[lane] >= area.Min.X} &
             int{MaxY[lane] >= area.Min.Y};
    }

    bool AnyTouches(const Rect& area) const {
      int touching = 0;
      for (size_t lane = 0; lane < kLanes; ++lane) touching |= Touches(lane, area);
      return touching != 0;
    }
  };

  std::vector<Group> Groups;
};
