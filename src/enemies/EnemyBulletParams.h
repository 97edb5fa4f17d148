#pragma once

#include "enemies/EnemyBullet.h"

/// The values that program one bullet: the vocabulary of every turret and boss pattern.
struct EnemyBulletParams {
  /// As `SetDelay_Rad`: aim at the player when the wait ends, in place of turning.
  static constexpr float kAimAtPlayer = 999;

  /// The bullet is erased once its shooter is gone.
  Ref<Object> SetShotEnemy{};
  Vec2 position{};
  float rad = 0;
  EnemyBullet::BulletType SetBulletType = EnemyBullet::BulletType::Circle;

  /// Particles at the muzzle.
  int SetEffectCount = 0;

  /// Units a second along the heading, and what a second adds to that.
  float SetSpeed = 0;
  float SetAddSpeed = 0;

  /// Degrees a physics step, and what a second adds to that.
  float SetRotateSpeed = 0;
  float SetAddRotateSpeed = 0;
  float SetElaseDistance = 0;

  /// The bullet stops after a distance, waits, turns by `SetDelay_Rad` and flies on with the values below.
  bool SetDelayMove = false;
  float SetDelay_StopDistance = 0;
  float SetDelay_StopTime = 0;
  float SetDelay_Speed = 0;
  float SetDelay_AddSpeed = 0;
  float SetDelay_RotateSpeed = 0;
  float SetDelay_AddRotateSpeed = 0;
  float SetDelay_Rad = 0;

  bool SetWallHit = false;
};
