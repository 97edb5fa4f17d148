/*
 * Flies one pooled bullet from its arming to its return. The pool places it and switches it on,
 * then ParamSet clears the last flight and copies the new program in. Each physics step checks the
 * shooter and the range, moves the bullet, tests for the player, animates, and tests for walls
 * last. Whether BulletElase or the pool itself ends the flight, switching the object off leads to
 * OnDisable, which reports the entry as idle.
 */
#include "enemies/EnemyBullet.h"

#include "core/EffectManager.h"
#include "enemies/Aiming.h"
#include "enemies/EnemyBulletPool.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"
#include "player/PlayerBase.h"

namespace {

constexpr float kRadius = 0.07f;

/// A parry catches bullets from farther away.
constexpr float kParryRadius = 0.25f;

/// The seconds of each cycle at which the white flash starts and ends.
constexpr float kFlashStart = 1.1f;
constexpr float kFlashEnd = 1.2f;
constexpr int kParticlesOnErase = 4;

}  // namespace

void EnemyBullet::Describe(Schema<EnemyBullet>& schema) {
  schema.Field("WallLayer", &EnemyBullet::WallLayer)
      .Field("DefaultMat", &EnemyBullet::DefaultMat)
      .Field("WhiteMat", &EnemyBullet::WhiteMat);
}

void EnemyBullet::OnCreate() { Ren = Require<SpriteRenderer>(); }

// Reporting here, and not in BulletElase, also covers bullets that the pool switches off silently.
// The pool may already be gone, hence the test.
void EnemyBullet::OnDisable() {
  if (EnemyBulletPool::Instance) EnemyBulletPool::Instance->MarkIdle(Entry);
}

void EnemyBullet::ParamSet(const EnemyBulletParams& params) {
  // These members hold the progress of a flight; left over from the last one, they would start
  // this bullet spent, waiting or out of range.
  ColliderEnabled = true;
  Flash = false;
  FlashTimeCount = 0;
  DelayWait = false;
  DelayEnd = false;
  MoveDistance = 0;

  ShotEnemy = params.SetShotEnemy;
  bullettype = params.SetBulletType;
  Speed = params.SetSpeed;
  AddSpeed = params.SetAddSpeed;
  RotateSpeed = params.SetRotateSpeed;
  AddRotateSpeed = params.SetAddRotateSpeed;
  ElaseDistance = params.SetElaseDistance;
  DelayMove = params.SetDelayMove;
  Delay_StopDistance = params.SetDelay_StopDistance;
  Delay_StopTime = params.SetDelay_StopTime;
  Delay_Speed = params.SetDelay_Speed;
  Delay_AddSpeed = params.SetDelay_AddSpeed;
  Delay_RotateSpeed = params.SetDelay_RotateSpeed;
  Delay_AddRotateSpeed = params.SetDelay_AddRotateSpeed;
  Delay_Rad = params.SetDelay_Rad;
  WallHit = params.SetWallHit;

  Frames.SpriteList = EnemyBulletPool::Instance->FramesOf(bullettype);
  // Each sprite list needs at least one picture, as front() on an empty list is undefined.
  Ren->Picture = Frames.SpriteList.front();
  Ren->Material = DefaultMat;
  Ren->Order = RenOrder++;
  // The burst reads the bullet's type and position, so it comes after the type is set, and the
  // pool places the bullet before calling.
  if (params.SetEffectCount > 0) EmitParticles(params.SetEffectCount);
}

void EnemyBullet::BulletElase() {
  // The burst comes first, while the bullet is still active where it ended.
  EmitParticles(kParticlesOnErase);
  EnemyBulletPool::Instance->BulletPooling(Self());
  ShotEnemy = nullptr;
}

// The pool's object stays at the origin, so a bullet's local place is its place in the world. Reading that spares the
// step from working out a transform.
void EnemyBullet::OnPhysicsStep() {
  // The reference turns false when the shooter is destroyed, so its bullets vanish at their next
  // step.
  if (!ShotEnemy) return BulletElase();

  const float seconds = Time::Delta();
  // While time stands still a bullet neither moves nor runs out of range, but it can still hit a
  // player who touches it.
  if (!Time::IsStopped()) {
    if (MoveDistance >= ElaseDistance) return BulletElase();
    Move(seconds);
  }
  if (ColliderEnabled && TouchesPlayer()) {
    PlayerBase::Instance->Damage();
    ColliderEnabled = false;

    // What the hit sets off may have cleared the sky already.
    if (IsLive()) BulletElase();
    // Going on would take a bullet that is back in the pool to the wall test, where a second
    // BulletElase would lower BulletCount twice.
    return;
  }
  Animate(seconds);
  if (WallHit && Physics::OverlapCircle(Self().LocalPosition(), kRadius, WallLayer)) BulletElase();
}

// A bullet is in its first stage, waiting, or in its second stage. MoveDistance is not reset
// between them, so ElaseDistance limits both stages together.
void EnemyBullet::Move(float seconds) {
  if (DelayEnd) {
    Delay_Speed += Delay_AddSpeed * seconds;
    Delay_RotateSpeed += Delay_AddRotateSpeed * seconds;
    Advance(Delay_Speed, Delay_RotateSpeed, seconds);
  } else if (DelayWait) {
    WaitForSecondStage(seconds);
  } else {
    // Speed grows before it is used: at speed 2, gain 1 and a step of 0.02 seconds, it becomes
    // 2.02 and the bullet moves 0.0404.
    Speed += AddSpeed * seconds;
    RotateSpeed += AddRotateSpeed * seconds;
    Advance(Speed, RotateSpeed, seconds);
    // Without DelayMove this stays false and the first stage lasts for the whole flight.
    DelayWait = DelayMove && MoveDistance >= Delay_StopDistance;
  }
}

void EnemyBullet::Advance(float speed, float turn, float seconds) {
  Object& self = Self();
  const float distance = speed * seconds;
  self.SetLocalPosition(self.LocalPosition() + Heading(self.LocalAngle()) * distance);
  MoveDistance += distance;
  // The turn is not scaled by time: 3 at 50 steps a second makes 150 degrees a second. It follows
  // the move, so it bends the next step.
  if (turn != 0) self.Turn(turn);
}

void EnemyBullet::WaitForSecondStage(float seconds) {
  Delay_StopTime -= seconds;
  if (!Time::HasRunOut(Delay_StopTime)) return;
  // Comparing floats exactly works here because the constant arrives unchanged through ParamSet.
  if (Delay_Rad == EnemyBulletParams::kAimAtPlayer) {
    Self().SetLocalAngle(AimAtPlayer(Self().LocalPosition()));
  } else {
    Self().Turn(Delay_Rad);
  }
  DelayEnd = true;
}

bool EnemyBullet::TouchesPlayer() const {
  const PlayerBase& player = *PlayerBase::Instance;
  const float radius = player.On_Parry ? kParryRadius : kRadius;
  const Vec2 gap = player.Position() - Self().LocalPosition();
  // The player counts as a point, and squares are compared to avoid a root. A gap of 0.1 misses
  // the usual 0.07 but falls within the parry radius of 0.25.
  return Dot(gap, gap) <= radius * radius;
}

void EnemyBullet::Animate(float seconds) {
  Frames.Advance(Ren->Picture);

  FlashTimeCount += seconds;
  // The count runs on through the flash: white starts at 1.1 seconds and ends at 1.2, and only
  // then does the count return to zero.
  if (FlashTimeCount < (Flash ? kFlashEnd : kFlashStart)) return;
  Flash = !Flash;
  Ren->Material = Flash ? WhiteMat : DefaultMat;
  if (!Flash) FlashTimeCount = 0;
}

void EnemyBullet::EmitParticles(int count) const {
  EffectManager& effects = *EffectManager::Instance;
  switch (bullettype) {
    case BulletType::Circle:
      return effects.BulletParticleEmit_Circle(Position(), count);
    case BulletType::Square:
      return effects.BulletParticleEmit_Square(Position(), count);
    case BulletType::Delta:
      return effects.BulletParticleEmit_Delta(Position(), count);
  }
}
