#include "enemies/EnemyLaser.h"

#include "core/EffectManager.h"
#include "core/ObjectPool.h"
#include "core/SoundPool.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Schema.h"
#include "player/PlayerBase.h"

namespace {

constexpr float kReach = 50;
constexpr int kArmingSound = 3;
constexpr int kFiringSound = 4;
constexpr Color kHomingBlue{0.4f, 0.4f, 1, 1};

// Shares of the full width.
constexpr float kAimLineShare = 0.2f;
constexpr float kHurtingShare = 0.6f;
constexpr float kShrinkPerSecond = 4;

/// A beam thinner than this is spent, and blinks out as a hairline.
constexpr float kSpentWidth = 0.005f;
constexpr float kHairline = 0.01f;

constexpr int kFlickerFrames = 7;
constexpr int kDimFrames = 3;
constexpr int kBlinkOutFrames = 6;

}  // namespace

void EnemyLaser::Describe(Schema<EnemyLaser>& schema) {
  schema.Field("GroundLayer", &EnemyLaser::GroundLayer)
      .Field("HitLayer", &EnemyLaser::HitLayer)
      .Field("AimPicture", &EnemyLaser::AimPicture)
      .Field("BeamPicture", &EnemyLaser::BeamPicture)
      .Field("ShotColor", &EnemyLaser::ShotColor);
}

void EnemyLaser::OnCreate() { LineRen = Require<LineRenderer>(); }

void EnemyLaser::ParamSet(float size, float shotTime, float shotEndTime, bool homing, float homingTime,
                          bool playSound) {
  Size = size;
  ShotTime = shotTime;
  ShotEndTime = shotEndTime;
  PlaySE = playSound;
  Homing = homing;
  HomingTime = homingTime;
  HomingElapsed = shotTime;
  LaserShotWait();
  WaitColorSet(kWhite);
  if (Homing) HomingLineColorSet();
}

void EnemyLaser::LaserShotWait() {
  if (PlaySE && ShotTime != 0) SoundPool::Instance->PlaySoundID(kArmingSound, 0, 1, false);
  Enter(LaserStatus::ShotWait);
}

void EnemyLaser::LaserShooting() {
  if (PlaySE) SoundPool::Instance->PlaySoundID(kFiringSound, 0, 1, false);
  Enter(LaserStatus::Shooting);
}

void EnemyLaser::LaserShotEnd() { Enter(LaserStatus::ShotEnd); }

void EnemyLaser::Enter(LaserStatus status) {
  laserstatus = status;
  WaitElapsed = 0;
  LaserShotAnimCount = 0;
  EndAnimation = false;
}

void EnemyLaser::HomingLineColorSet() { WaitColorSet(kHomingBlue); }

void EnemyLaser::WaitColorSet(Color tint) {
  WaitColor1 = tint.WithAlpha(0.4f);
  WaitColor2 = tint.WithAlpha(0.7f);
}

void EnemyLaser::OnFrame() {
  if (Time::IsStopped()) return;
  const std::optional<Vec2> end = GroundPoint();
  switch (laserstatus) {
    case LaserStatus::ShotWait:
      return LaserShotWaiting_Update(end);
    case LaserStatus::Shooting:
      return LaserShooting_Update(end);
    case LaserStatus::ShotEnd:
      return LaserShotEnd_Update(end);
  }
}

void EnemyLaser::LaserShotWaiting_Update(std::optional<Vec2> end) {
  if (end) {
    LineSetUp(*end, ShotTime, true);
    SetWidth(Size * kAimLineShare);
    LineColorSet(Flicker() ? WaitColor2 : WaitColor1);
  }
  WaitElapsed += Time::Delta();
  if (Homing) {
    HomingElapsed -= Time::Delta();
    if (HomingElapsed <= HomingTime) WaitColorSet(kWhite);
  }
  if (WaitElapsed >= ShotTime) LaserShooting();
}

void EnemyLaser::LaserShooting_Update(std::optional<Vec2> end) {
  LineColorSet(ShotColor);
  if (end) {
    LineSetUp(*end, ShotEndTime, false);
    const float fullWidth = Flicker() ? Size * Random::Float(1.05f, 1.2f) : Size;
    SetWidth(MoveToward(NowSize, fullWidth, fullWidth * Time::Delta()));

    const Vec2 beam{NowSize * kHurtingShare, Distance(Position(), *end)};
    if (Physics::OverlapBox((Position() + *end) / 2, beam, Self().Angle(), HitLayer)) PlayerBase::Instance->Damage();
    EffectEmit(*end);
  }
  WaitElapsed += Time::Delta();
  if (WaitElapsed >= ShotEndTime) LaserShotEnd();
}

void EnemyLaser::LaserShotEnd_Update(std::optional<Vec2> end) {
  LineColorSet(ShotColor);
  if (!end) return;

  LineSetUp(*end, 1, false);
  EndAnimation = EndAnimation || NowSize < kSpentWidth;
  if (EndAnimation) {
    LineRen->StartWidth = ++LaserShotAnimCount > kDimFrames ? kHairline : 0;
    if (LaserShotAnimCount == kBlinkOutFrames) ObjectPool::instance->ReleasePooled(Self());
  } else {
    SetWidth(MoveToward(NowSize, 0, Size * Time::Delta() * kShrinkPerSecond));
  }
  EffectEmit(*end);
}

void EnemyLaser::OnDisable() {
  ElaseParticle();
  LineSetUp(Position(), 1, false);
}

std::optional<Vec2> EnemyLaser::GroundPoint() const {
  const std::optional<LineHit> hit = Physics::LineCast(Position(), Position() + Self().Up() * kReach, GroundLayer);
  return hit ? std::optional(hit->Point) : std::nullopt;
}

bool EnemyLaser::Flicker() {
  const bool bright = ++LaserShotAnimCount > kDimFrames;
  LaserShotAnimCount %= kFlickerFrames;
  return bright;
}

void EnemyLaser::SetWidth(float width) {
  NowSize = width;
  LineRen->StartWidth = width;
}

void EnemyLaser::LineColorSet(Color color) { LineRen->Tint = color; }

void EnemyLaser::LineSetUp(Vec2 end, float travelTime, bool waitMode) {
  const Vec2 start = Position();
  const Vec2 tip = travelTime > 0 ? Lerp(start, end, WaitElapsed / travelTime) : end;
  if (waitMode) {
    const Vec2 halfBar = Self().Right() * (Size / 2);
    LineRen->Points = {start, tip, tip + halfBar, tip - halfBar, tip, end};
    LineRen->Picture = AimPicture;
    LineRen->Material = Material::Additive;
  } else {
    LineRen->Points = {start, tip, end, end, end, end};
    LineRen->Picture = BeamPicture;
    LineRen->Material = Material::Default;
  }
}

void EnemyLaser::EffectEmit(Vec2 end) const {
  EffectManager::Instance->BulletParticleEmit_Star(Position(), 1, NowSize * 2);
  EffectManager::Instance->BulletParticleEmit_Star2(end, 1, NowSize * 2);
}

void EnemyLaser::ElaseParticle() const {
  const std::optional<Vec2> end = GroundPoint();
  if (!end || !EffectManager::Instance) return;
  for (int spark = 0; spark < 10; ++spark) {
    const Vec2 place = Lerp(Position(), *end, Random::Looks().Float(0.1f, 0.9f));
    EffectManager::Instance->BulletParticleEmit_Star2(place, 1, 0.02f);
  }
}
