#pragma once

#include "platform/widgets/Widget.h"

/// A widget that takes the presses on its rectangle. Points are in canvas units around its pivot.
class PressTarget : public Widget {
 public:
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}

  /// Follows every press, once. It is a click if the player lifted the finger while it was still on the widget.
  virtual void OnRelease(bool /*isClick*/) {}

  /// A press on a widget under this one becomes this one's when the finger travels.
  virtual bool TakesOverDrags() const { return false; }
};
