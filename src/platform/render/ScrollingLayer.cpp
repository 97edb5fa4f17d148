/*
 * Lists the layer with the render world while it is enabled, and works out which part of its
 * tiling picture a view shows.
 */
#include "platform/render/ScrollingLayer.h"

#include "platform/render/RenderWorld.h"
#include "platform/scene/Schema.h"

void ScrollingLayer::Describe(Schema<ScrollingLayer>& schema) {
  schema.Field("Picture", &ScrollingLayer::Picture)
      .Field("Offset", &ScrollingLayer::Offset)
      .Field("Order", &ScrollingLayer::Order);
}

std::optional<RenderFrame::Layer> ScrollingLayer::SeenIn(const Rect& area) const {
  if (!Picture || Picture->Atlas->Wrapping() == Texture::Wrap::None) return std::nullopt;
  const Rect tile = Self().DrawnTransform().Bounds(Picture->Bounds());
  const Vec2 offset = DrawnOffset.Drawn(Offset, Self().IsSnapped());
  // Tiles from x = -2 to 2, seen from -4 to 4, give a window from -0.5 to 1.5; an `Offset.X` of
  // 0.25 makes it -0.25 to 1.75.
  return RenderFrame::Layer{Picture->Atlas.get(),
                            {tile.FractionOf(area.Min) + offset, tile.FractionOf(area.Max) + offset}};
}

void ScrollingLayer::OnEnable() { RenderWorld::Current().Layers.push_back(this); }

void ScrollingLayer::OnDisable() { std::erase(RenderWorld::Current().Layers, this); }
