#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/scene/Component.h"

/// Base of the post-processing paths, of which the one enabled last is used. Each darkens the world, and not the
/// interface, toward the corners of the screen.
class PostEffect : public Component {
 public:
  /// What it does to the world.
  virtual void ApplyTo(RenderFrame& /*frame*/) const {}

  /// Adds the shade over the corners of `viewport` to the overlay, before the interface.
  void Darken(const Rect& viewport, DrawList& overlay) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// The shade's quads for the last viewport, which seldom changes.
  mutable std::vector<DrawList::Quad> Shade;
  mutable Rect ShadeViewport;
};
