#include "platform/render/BloomEffect.h"

#include "platform/scene/Schema.h"

void BloomEffect::Describe(Schema<BloomEffect>& schema) {
  schema.Field("Shade", &BloomEffect::Shade)
      .Field("Threshold", [](BloomEffect& effect) -> float& { return effect.Glow.Threshold; })
      .Field("Intensity", [](BloomEffect& effect) -> float& { return effect.Glow.Intensity; });
}

void BloomEffect::ApplyTo(RenderFrame& frame) const {
  frame.Glow = Glow;
  PostEffect::ApplyTo(frame);
}
