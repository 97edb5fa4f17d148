#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/scene/Component.h"
#include "platform/scene/FrameHistory.h"

/// A tiling picture that fills the view behind everything else, centred on its object. Four can be shown at once.
class ScrollingLayer : public Component {
 public:
  /// A sprite that was baked with `data-wrap`. With none, or a blank one, the layer is clear.
  Asset<Sprite> Picture;

  /// How far the picture is scrolled, in tiles: a growing x moves it to the left.
  Vec2 Offset;

  /// Higher lies in front.
  int Order = 0;

  static void Describe(Schema<ScrollingLayer>& schema);

  /// What it shows in a part of the world, at the moment drawn.
  std::optional<RenderFrame::Layer> SeenIn(const Rect& area) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  FrameHistory<Vec2> DrawnOffset;
};
