#pragma once

#include "platform/render/PostEffect.h"

/// The full post-processing path: while it is enabled, what is bright in the world glows, under the vignette.
class BloomEffect : public PostEffect {
 public:
  void ApplyTo(RenderFrame& frame) const override;
};
