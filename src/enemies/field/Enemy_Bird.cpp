/*
 * Steers a flying enemy by writing its body's velocity each frame, in one of two homing styles,
 * and then tries its contact attack. Nothing is written while it is not acting or time is stopped.
 */
#include "enemies/field/Enemy_Bird.h"

#include "enemies/field/LevelTuning.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Schema.h"
#include "player/PlayerBase.h"

void Enemy_Bird::Describe(Schema<Enemy_Bird>& schema) { schema.Field("birdtype", &Enemy_Bird::birdtype); }

void Enemy_Bird::OnCreate() { enemybase = Require<EnemyBase>(); }

void Enemy_Bird::OnFrame() {
  MaxSpeed = TopSpeed(*enemybase);
  if (!enemybase->IsActing() || Time::IsStopped()) return;

  const Vec2 toPlayer = PlayerBase::Instance->Position() - Position();
  Vec2& velocity = enemybase->RB2D->Velocity;
  if (birdtype == BirdType::QuickHoming) {
    velocity = MoveToward(velocity, toPlayer.Normalized() * MaxSpeed, 1);
  } else {
    SpeedX += Pull(toPlayer.X, velocity.X);
    SpeedY += Pull(toPlayer.Y, velocity.Y);
    // Pull adds MaxSpeed hundredths a frame, so from rest an axis needs about a hundred frames to
    // reach top speed.
    velocity = Vec2{SpeedX, SpeedY} * 0.01f;
  }
  enemybase->ContactAttack();
}

float Enemy_Bird::Pull(float toPlayer, float velocity) const {
  if (toPlayer > 0) return velocity < MaxSpeed ? MaxSpeed : 0;
  return velocity > -MaxSpeed ? -MaxSpeed : 0;
}
