#pragma once

#include "platform/render/Drawable.h"

/// Shows the widgets on and under its object in the world, 200 canvas units to a world unit. Each object keeps its
/// place in the world, and its `UiRect` is measured from there. It takes no presses.
class WorldCanvas : public Drawable {
 public:
  static void Describe(Schema<WorldCanvas>& schema);

  void Draw(DrawList& list, const WorldView& view) const override;
};
