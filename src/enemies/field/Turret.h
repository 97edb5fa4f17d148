#pragma once

#include "enemies/EnemyBullet.h"

class EnemyBase;

/// Fires bursts of volleys from an enemy. Small and large enemies hold one each.
class Turret {
 public:
  enum class Watch { InView, Always };
  enum class EnemyType { Single, Circle, nWay };
  enum class BulletAim {
    Player_Odd,
    /// Half a gap to the side, so that a ring passes on both sides of the player.
    Player_Even,
    Zero,
  };
  enum class RapidAimType {
    /// Every bullet is aimed anew.
    AllShot,
    /// A burst keeps the aim of its first volley.
    SingleShot,
  };

  EnemyType enemytype = EnemyType::Single;
  BulletAim bulletaim = BulletAim::Player_Odd;
  RapidAimType rapidaimtype = RapidAimType::AllShot;

  static void Describe(Schema<Turret>& schema);

  /// Joins an enemy whose level is settled.
  void Mount(Ref<EnemyBase> enemy);

  /// One physics step. A turret that only watches in view starts its cycle over when it leaves the view.
  void Step(Watch watch);

  /// Fires one bullet, turned by `AddRad` from its aim.
  void BulletShot(float AddRad);

 private:
  float Aim() const;
  int RingGap() const;
  void FireVolley();

  Ref<EnemyBase> enemybase;
  int SoundID = 0;

  /// Seconds between bursts.
  float AttackRecastTime = 5;
  double AttackTimeElapsed = 0;

  /// The bullets of a ring, or the pairs of a fan whose half-width is `nWayRad`.
  int CircleShotCount = 4;
  float nWayRad = 0;

  /// The volleys of a burst, the seconds between them, and the degrees that each turns the next.
  int RapidShotMax = 1;
  float RapidRecast = 0.1f;
  float RapidRotate = 0;
  int RapidShotCount = 0;
  double RapidRecastElapsed = 0;
  float RapidRotateCount = 0;

  /// The aim that a `SingleShot` burst keeps.
  float _RapidRad = 0;

  // The bullet; see EnemyBulletParams.
  EnemyBullet::BulletType bullettype = EnemyBullet::BulletType::Circle;
  int EffectCount = 3;
  float Speed = 0.5f;
  float AddSpeed = 0;
  float RotateSpeed = 0;
  float AddRotateSpeed = 0;
  float ElaseDis = 10;
  bool DelayMove = false;
  float StopDis = 0;
  float StopTime = 0;
  float DelaySpeed = 0;
  float DelayAddSpeed = 0;
  float DelayRotateSpeed = 0;
  float DelayAddRotateSpeed = 0;
  float DelaySetRad = 0;
};
