#pragma once

#include <vector>

#include "platform/widgets/PressTarget.h"

struct Touch;

/// Ties each finger to the widget that it came down on, until it is lifted or the widget is put away.
class PressRouter {
 public:
  void Route();

  /// What the latest press landed on; nothing if it met no widget.
  Ref<Object> Selected() const { return Latest; }

 private:
  struct Grip {
    int Finger;
    Ref<PressTarget> Target;

    /// In screen pixels.
    Vec2 Start;
  };

  void Press(int finger, Vec2 point);
  void Follow(Grip& grip, const Touch& touch, Vec2 point);
  void HandOverDrag(Grip& grip, Vec2 point);
  bool IsGripped(const PressTarget& target) const;

  std::vector<Grip> Grips;
  Ref<Object> Latest;
};
