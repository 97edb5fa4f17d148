/*
 * Gives a laser its reach, its sparks and its changing width. `End` casts a line along the
 * source's up direction, and `LeaveSparks` spreads particles over that stretch. The width is
 * stepped once a frame: `Swell` opens the beam, `Narrow` closes it, and `DrawnWidth` and `IsGone`
 * report the result. Flicker and blink share one counter, so `RestartAnimation` has to run between
 * them.
 */
#include "core/Beam.h"

#include "core/EffectManager.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"

namespace {

constexpr float kReach = 50;
constexpr float kSparkSize = 0.02f;

/// Full widths lost in a second.
constexpr float kNarrowingRate = 4;

/// A beam thinner than this is spent, and blinks out as a hairline.
constexpr float kSpentWidth = 0.005f;
constexpr float kHairline = 0.01f;

constexpr int kFlickerFrames = 7;
constexpr int kDimFrames = 3;
constexpr int kBlinkOutFrames = 6;

}  // namespace

std::optional<Vec2> Beam::End(const Object& source, LayerMask ground) {
  const auto hit = Physics::LineCast(source.Position(), source.Position() + source.Up() * kReach, ground);
  return hit ? std::optional(hit->Point) : std::nullopt;
}

void Beam::LeaveSparks(const Object& source, LayerMask ground, int count) {
  const std::optional<Vec2> end = End(source, ground);

  // A laser that goes with the whole scene may outlive the effects.
  if (!end || !EffectManager::Instance) return;
  for (int spark = 0; spark < count; ++spark) {
    // Both ends are left out: on a beam from 0 to 10, sparks fall between 1 and 9.
    const Vec2 place = Lerp(source.Position(), *end, Random::Looks().Float(0.1f, 0.9f));
    EffectManager::Instance->BulletParticleEmit_Star2(place, 1, kSparkSize);
  }
}

void Beam::RestartAnimation() {
  LaserShotAnimCount = 0;
  EndAnimation = false;
}

bool Beam::Flicker() {
  const bool bright = ++LaserShotAnimCount > kDimFrames;
  LaserShotAnimCount %= kFlickerFrames;
  return bright;
}

void Beam::Swell() {
  const float fullWidth = Flicker() ? Size * Random::Float(1.05f, 1.2f) : Size;
  NowSize = MoveToward(NowSize, fullWidth, fullWidth * Time::Delta());
}

void Beam::Narrow() {
  // After a restart the blink counts from one: frames 1 to 3 draw nothing, 4 and 5 a hairline, and
  // at 6 the beam is gone.
  EndAnimation = EndAnimation || NowSize < kSpentWidth;
  if (EndAnimation) {
    ++LaserShotAnimCount;
  } else {
    NowSize = MoveToward(NowSize, 0, Size * Time::Delta() * kNarrowingRate);
  }
}

bool Beam::IsGone() const { return EndAnimation && LaserShotAnimCount >= kBlinkOutFrames; }

float Beam::DrawnWidth() const {
  if (!EndAnimation) return NowSize;
  return LaserShotAnimCount > kDimFrames ? kHairline : 0;
}
