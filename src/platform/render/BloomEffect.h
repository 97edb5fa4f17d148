#pragma once

#include "platform/render/PostEffect.h"

/// The full post-processing path: while it is enabled, what is bright in the world glows, under the vignette.
class BloomEffect : public PostEffect {
 public:
  RenderFrame::Bloom Glow{.Threshold = 0.6f, .Intensity = 0.8f};

  static void Describe(Schema<BloomEffect>& schema);

  void ApplyTo(RenderFrame& frame) const override;
};
