#pragma once

#include <optional>

#include "platform/scene/Component.h"

class DrawList;

/// Where an object of a canvas lies, and what it inherits from the objects above it.
struct Placement {
  /// From canvas units around the object's pivot into the draw list's plane.
  Affine Transform;
  Rect Area;
  Color Tint = kWhite;
  bool TakesPresses = true;

  /// In the draw list's plane.
  std::optional<Rect> Clip;

  /// On a canvas in the world, where objects also keep their own positions.
  bool InWorld = false;

  Rect Bounds() const { return Transform.Bounds(Area); }
  Vec2 ToLocal(Vec2 point) const { return Transform.Inverse().Point(point); }
};

/// What a canvas is drawn onto.
struct Surface {
  DrawList& List;

  /// The part of the list's plane that reaches the screen.
  Rect Seen;

  /// Screen pixels to one unit of the list's plane.
  float PixelScale = 1;
};

/// Base of the components that lay out, draw or react on a canvas.
class Widget : public Component {
 public:
  Widget* AsWidget() final { return this; }

  /// Changes what its object and those under it inherit, or puts those under it in their places.
  virtual void Arrange(Placement&) {}

  virtual void Draw(const Placement&, Surface&) {}

  /// What it draws over, in canvas units around its pivot, or nothing while it draws nothing.
  virtual std::optional<Rect> DrawnArea(const Placement&) { return std::nullopt; }
};
