#include "platform/render/SpriteMotion.h"

#include <cmath>

#include "platform/scene/Schema.h"

namespace {

/// Radians of lag for each unit of distance.
constexpr float kBreezeLag = 1.7f;

/// A second, quicker wave keeps a flame from looking like a pulse.
constexpr float kFlutter = 3;

}  // namespace

void SpriteMotion::Describe(Schema<SpriteMotion>& schema) {
  schema.Field("Sway", &SpriteMotion::Sway)
      .Field("Spin", &SpriteMotion::Spin)
      .Field("Flicker", &SpriteMotion::Flicker)
      .Field("Period", &SpriteMotion::Period)
      .Check([](const SpriteMotion& motion) {
        if (motion.Period <= 0) throw ContentError("a motion needs a period above 0");
      });
}

SpriteMotion::Pose SpriteMotion::At(double seconds, Vec2 place) const {
  if (IsStill()) return {};
  const float phase = 2 * kPi * static_cast<float>(std::fmod(seconds / Period, 1)) - (place.X + place.Y) * kBreezeLag;
  const float angle = Sway * std::sin(phase) + static_cast<float>(std::fmod(seconds * Spin, 360));
  const float dimness = 0.5f + (std::sin(phase) + std::sin(phase * kFlutter + 1)) / 4;
  return {Affine::From({}, angle, {1, 1}), 1 - Flicker * dimness};
}
