/*
 * Draws a canvas through the shared widget layout, under a transform that scales canvas units down
 * to the world.
 */
#include "platform/widgets/WorldCanvas.h"

#include "platform/scene/Schema.h"
#include "platform/widgets/Layout.h"

void WorldCanvas::Describe(Schema<WorldCanvas>& schema) {
  schema.Field("SortingLayer", &WorldCanvas::SortingLayer).Field("Order", &WorldCanvas::Order);
}

void WorldCanvas::Draw(DrawList& list, const WorldView& view) const {
  const Affine toWorld = Self().Parent()->DrawnTransform() * Affine::From({}, 0, Vec2{1, 1} / kPixelsPerUnit);
  // A pixel 0.01 world units wide gives 100 pixels to a unit.
  Surface surface{list, view.Area, 1 / view.PixelSize};
  Layout::Draw(Self(), Layout::Within({.Transform = toWorld, .InWorld = true}, Self()), surface);
}
