/*
 * Moves an enemy through a loop of Stop, Dash, Stop2, Rotate and back to Stop. Each physics step
 * past the random start delay adds to ActionTime and runs the current mode, which hands over
 * through LeaveAfter. The heading that Rotate leaves behind is the one the next Dash follows.
 */
#include "enemies/field/Enemy_Sting1.h"

#include "core/EffectManager.h"
#include "core/SoundPool.h"
#include "enemies/Aiming.h"
#include "enemies/field/LevelTuning.h"
#include "platform/math/Random.h"
#include "platform/scene/Schema.h"

namespace {

/// Top speeds gained in a second of a dash.
constexpr float kAcceleration = 1.5f;

/// Units a physics step at a speed of 1.
constexpr float kStride = 0.05f;
constexpr float kTurnRate = 3;

}  // namespace

void Enemy_Sting1::Describe(Schema<Enemy_Sting1>& schema) {
  schema.Field("movemode", &Enemy_Sting1::movemode)
      .Field("UIroot", &Enemy_Sting1::UIroot)
      .Field("WaitingTime", &Enemy_Sting1::WaitingTime);
}

void Enemy_Sting1::OnCreate() {
  enemybase = Require<EnemyBase>();
  ActionStartTime = Random::Float(0.1f, 3);
}

void Enemy_Sting1::OnFrame() { UIroot->SetAngle(0); }

void Enemy_Sting1::OnPhysicsStep() {
  if (!Time::HasElapsed(StartElapsed, ActionStartTime)) StartElapsed += Time::Delta();
  MaxSpeed = TopSpeed(*enemybase);
  if (!enemybase->IsActing() || Time::IsStopped() || !Time::HasElapsed(StartElapsed, ActionStartTime)) return;

  ActionTime += Time::Delta();
  switch (movemode) {
    case MoveMode::Stop:
      // Both rests scale with MaxSpeed: with WaitingTime 1 and MaxSpeed 0.6, Stop lasts 0.6
      // seconds and Stop2 0.3. NowSpeed is cleared on the way out so that the dash builds up from
      // rest.
      if (LeaveAfter(WaitingTime * MaxSpeed, MoveMode::Dash)) NowSpeed = 0;
      break;
    case MoveMode::Dash:
      Dash();
      break;
    case MoveMode::Stop2:
      LeaveAfter(WaitingTime * MaxSpeed / 2, MoveMode::Rotate);
      break;
    case MoveMode::Rotate:
      TurnToPlayer();
      break;
  }
  enemybase->ContactAttack();
}

void Enemy_Sting1::Dash() {
  // The gain is a share of MaxSpeed, so full speed takes about 1 / 1.5 = 0.67 seconds at every
  // level.
  NowSpeed = MoveToward(NowSpeed, MaxSpeed, MaxSpeed * Time::Delta() * kAcceleration);
  Self().Move(Self().Up() * (NowSpeed * kStride));
  LeaveAfter(WaitingTime, MoveMode::Stop2);
}

void Enemy_Sting1::TurnToPlayer() {
  TargetRad = AimAtPlayer(Position());
  Self().SetAngle(LerpAngle(Self().Angle(), TargetRad, Time::Delta() * kTurnRate));
  if (!LeaveAfter(WaitingTime, MoveMode::Stop)) return;

  // The glint warns of the dash.
  SoundPool::Instance->PlaySound("Vanish1", -0.2f, 1.3f);
  EffectManager::Instance->BulletParticleEmit_Star(Position(), 10, 0.1f);
}

bool Enemy_Sting1::LeaveAfter(float seconds, MoveMode next) {
  if (!Time::HasExceeded(ActionTime, seconds)) return false;
  ActionTime = 0;
  movemode = next;
  return true;
}
