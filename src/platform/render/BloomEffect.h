#pragma once

#include "platform/render/PostEffect.h"

/// The full post-processing path: while it is enabled, what is bright in the world glows, under the vignette.
class BloomEffect : public PostEffect {
 public:
  RenderFrame::Bloom Glow{.Threshold = 0.8f, .Intensity = 0.7f};

  static void Describe(Schema<BloomEffect>& schema);

  void ApplyTo(RenderFrame& frame) const override;
};
