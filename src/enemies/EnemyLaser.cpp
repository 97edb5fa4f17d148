/*
 * Drives a laser through aim line, beam and fade as a small state machine stepped by OnFrame.
 * ParamSet arms it; each running frame then looks up where the ground cuts the line and hands that
 * point to the current state's update. The first two states end when WaitElapsed reaches their
 * time, the last when the beam has narrowed away and the object goes back to the pool. State
 * changes go through Enter, which restarts the clock and the animation.
 */
#include "enemies/EnemyLaser.h"

#include "core/EffectManager.h"
#include "core/ObjectPool.h"
#include "core/SoundPool.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Schema.h"
#include "player/PlayerBase.h"

namespace {

constexpr int kArmingSound = 3;
constexpr int kFiringSound = 4;
constexpr Color kHomingBlue{0.4f, 0.4f, 1, 1};

// Shares of the full width.
constexpr float kAimLineShare = 0.2f;
constexpr float kHurtingShare = 0.6f;

constexpr int kSparks = 10;

}  // namespace

void EnemyLaser::Describe(Schema<EnemyLaser>& schema) {
  schema.Field("GroundLayer", &EnemyLaser::GroundLayer)
      .Field("HitLayer", &EnemyLaser::HitLayer)
      .Field("AimPicture", &EnemyLaser::AimPicture)
      .Field("BeamPicture", &EnemyLaser::BeamPicture)
      .Field("ShotColor", &EnemyLaser::ShotColor);
}

void EnemyLaser::OnCreate() { LineRen = Require<LineRenderer>(); }

void EnemyLaser::ParamSet(float SetSize, float SetShotTime, float SetShotEndTime, bool SetHoming, float SetHomingTime,
                          bool SetPlaySE) {
  Ray.Size = SetSize;
  ShotTime = SetShotTime;
  ShotEndTime = SetShotEndTime;
  PlaySE = SetPlaySE;
  Homing = SetHoming;
  HomingTime = SetHomingTime;
  HomingElapsed = SetShotTime;
  LaserShotWait();
  // A pooled laser may still carry the blue of its last use.
  WaitColorSet(kWhite);
  if (Homing) HomingLineColorSet();
}

void EnemyLaser::LaserShotWait() {
  // A laser with no aim time fires on its first waiting frame, so the arming sound would run into
  // the firing one.
  if (PlaySE && ShotTime != 0) SoundPool::Instance->PlaySoundID(kArmingSound);
  Enter(LaserStatus::ShotWait);
}

void EnemyLaser::LaserShooting() {
  if (PlaySE) SoundPool::Instance->PlaySoundID(kFiringSound);
  Enter(LaserStatus::Shooting);
}

void EnemyLaser::LaserShotEnd() { Enter(LaserStatus::ShotEnd); }

void EnemyLaser::Enter(LaserStatus status) {
  laserstatus = status;
  WaitElapsed = 0;
  Ray.RestartAnimation();
}

void EnemyLaser::HomingLineColorSet() { WaitColorSet(kHomingBlue); }

void EnemyLaser::WaitColorSet(Color tint) {
  WaitColor1 = tint.WithAlpha(0.4f);
  WaitColor2 = tint.WithAlpha(0.7f);
}

void EnemyLaser::OnFrame() {
  if (Time::IsStopped()) return;
  const std::optional<Vec2> end = Beam::End(Self(), GroundLayer);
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
    LineRen->StartWidth = Ray.NowSize = Ray.Size * kAimLineShare;
    LineColorSet(Ray.Flicker() ? WaitColor2 : WaitColor1);
  }
  // The clock runs even when no ground is found, so the beam starts on time whether or not the
  // line was drawn.
  WaitElapsed += Time::Delta();
  if (Homing) {
    HomingElapsed -= Time::Delta();
    // The first argument is the time spent aiming. With a ShotTime of 2 and a HomingTime of 0.5,
    // the line turns white after 1.5 seconds.
    if (Time::HasElapsed(ShotTime - HomingElapsed, ShotTime - HomingTime)) WaitColorSet(kWhite);
  }
  if (Time::HasElapsed(WaitElapsed, ShotTime)) LaserShooting();
}

void EnemyLaser::LaserShooting_Update(std::optional<Vec2> end) {
  LineColorSet(ShotColor);
  if (end) {
    LineSetUp(*end, ShotEndTime, false);
    Ray.Swell();
    LineRen->StartWidth = Ray.DrawnWidth();

    // The hurting box reaches from the laser to the end point but takes 60 percent of NowSize as
    // its width: 0.5 gives 0.3.
    const Vec2 beam{Ray.NowSize * kHurtingShare, Distance(Position(), *end)};
    if (Physics::OverlapBox((Position() + *end) / 2, beam, Self().Angle(), HitLayer)) PlayerBase::Instance->Damage();
    EffectEmit(*end);
  }
  WaitElapsed += Time::Delta();
  if (Time::HasElapsed(WaitElapsed, ShotEndTime)) LaserShotEnd();
}

void EnemyLaser::LaserShotEnd_Update(std::optional<Vec2> end) {
  LineColorSet(ShotColor);
  if (!end) return;

  LineSetUp(*end, 1, false);
  Ray.Narrow();
  LineRen->StartWidth = Ray.DrawnWidth();
  if (Ray.IsGone()) ObjectPool::instance->ReleasePooled(Self());
  EffectEmit(*end);
}

void EnemyLaser::OnDisable() {
  ElaseParticle();
  // Puts all points on the laser itself, so that it does not show its old beam when the pool hands
  // it out again.
  LineSetUp(Position(), 1, false);
}

void EnemyLaser::LineColorSet(Color color) { LineRen->Tint = color; }

void EnemyLaser::LineSetUp(Vec2 end, float PointFloat, bool WaitMode) {
  const Vec2 start = Position();
  // A time of zero would divide by zero, so it puts the tip straight at the end. With 2 seconds,
  // the tip is a quarter of the way after 0.5.
  const Vec2 tip = PointFloat > 0 ? Lerp(start, end, static_cast<float>(WaitElapsed / PointFloat)) : end;
  if (WaitMode) {
    const Vec2 halfBar = Self().Right() * (Ray.Size / 2);
    // The line runs to the tip, out to one side, across to the other and back before going on,
    // which draws the bar without a second line.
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
  EffectManager::Instance->BulletParticleEmit_Star(Position(), 1, Ray.NowSize * 2);
  EffectManager::Instance->BulletParticleEmit_Star2(end, 1, Ray.NowSize * 2);
}

void EnemyLaser::ElaseParticle() const { Beam::LeaveSparks(Self(), GroundLayer, kSparks); }
