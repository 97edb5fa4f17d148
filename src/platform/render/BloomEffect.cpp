/*
 * Gives the frame one fixed glow setting, replacing whatever it held.
 */
#include "platform/render/BloomEffect.h"

namespace {

constexpr RenderFrame::Bloom kGlow{.Threshold = 0.8f, .Intensity = 0.7f};

}  // namespace

void BloomEffect::ApplyTo(RenderFrame& frame) const { frame.Glow = kGlow; }
