#include "core/EffectManager.h"
#include "core/SoundPool.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "enemies/bosses/area1/Area1Boss.h"
#include "platform/math/Random.h"
#include "platform/scene/Scene.h"

namespace {

using enum EnemyBullet::BulletType;

/// It leaves the turret already moving.
constexpr EnemyBulletParams kThrownBurst = StraightBullet(Square, 0.5f, 1);
constexpr EnemyBulletParams kQuickBlueFan = StraightBullet(Square, 0, 1.2f);

/// Its beam is gone almost as soon as it shows.
constexpr EnemyLaserParams kBlinkLaser = TimedLaser(1, 0.3f);
constexpr EnemyLaserParams kLongLaser = TimedLaser(2, 0.5f);

/// Spans the arena from claw to claw.
constexpr EnemyLaserParams kSpanningLaser = TimedLaser(2, 10);

/// Seconds that the parts get to reach a formation.
constexpr float kFormTime = 0.8f;

/// How far to either side the claws stand while they sweep.
constexpr float kSweepX = 2;

}  // namespace

/// The mask drops columns of circles, by turns anywhere and over the player.
Routine Area1Boss::AttackPattern_0() {
  co_await AttackReset();
  co_await WaitTime(2);

  for (int wave = 0; wave < 5; ++wave) {
    const float x = wave % 2 == 0 ? Random::Float(-1.8f, 1.8f) : PlayerPosition().X;
    Rig.Form({{kMask, {x, 2.14f}},
              {kLeftClaw, {-2, 2}},
              {kRightClaw, {2, 2}},
              {kLeftFrond, {-0.5f, 1.5f}},
              {kRightFrond, {0.5f, 1.5f}},
              {kLeftAntler, {-2, -0.5f}},
              {kRightAntler, {2, -0.5f}}});
    co_await WaitTime(kFormTime);

    for (int volley = 0; volley < 5; ++volley) {
      PlayShotSound(0);
      YellowShot();
      co_await WaitTime(0.1f);
    }
    if (IsEnraged()) {
      BlueLines();
      co_await WaitTime(0.1f);
    }
  }
  RandomAttackSelect();
}

/// Five squares from each blue turret that leave together and string out toward the player.
void Area1Boss::BlueLines() const {
  PlayShotSound(1);
  for (int shot = 0; shot < 5; ++shot) {
    const EnemyBulletParams bullet = StraightBullet(Square, 0.1f, 1 + 0.1f * shot);
    for (const Ref<Object> turret : Turrets.Turret_B) Guns.FireAtPlayer(turret, bullet);
  }
}

/// The blue turrets take turns at short bursts, which are three wide in the second phase.
Routine Area1Boss::AttackPattern_1() {
  co_await AttackReset();
  co_await WaitTime(2);

  for (int wave = 0; wave < 5; ++wave) {
    for (const Ref<Object> turret : Turrets.Turret_B) {
      const float aim = AimAtPlayer(turret);
      for (int shot = 0; shot < 3; ++shot) {
        PlayShotSound(0);
        if (IsEnraged()) {
          Guns.FireFan(turret, aim, {.HalfWidth = 10, .Gaps = 2}, kThrownBurst);
        } else {
          Guns.Fire(turret, aim, kThrownBurst);
        }
        co_await WaitTime(0.1f);
      }
      co_await WaitTime(0.3f);
    }
  }
  RandomAttackSelect();
}

/// Both blue turrets fan squares at the player; the fans widen in the second phase.
Routine Area1Boss::AttackPattern_2() {
  co_await AttackReset();
  co_await WaitTime(2);
  Rig.Form({{kLeftFrond, {-1.3f, 1.5f}}, {kRightFrond, {1.3f, 1.5f}}});
  co_await WaitTime(kFormTime);

  const Fan fan = IsEnraged() ? Fan{.HalfWidth = 10, .Gaps = 6} : Fan{.HalfWidth = 5, .Gaps = 4};
  for (int volley = 0; volley < 8; ++volley) {
    PlayShotSound(1);
    for (const Ref<Object> turret : Turrets.Turret_B) Guns.FireAtPlayer(turret, fan, kQuickBlueFan);
    co_await WaitTime(0.6f);
  }
  RandomAttackSelect();
}

/// The mask comes down and rings itself with circles while the claws' lasers charge.
Routine Area1Boss::AttackPattern_3() {
  co_await AttackReset();
  co_await WaitTime(2);
  Rig.Form({{kMask, {0, 1.25f}},
            {kLeftClaw, {-0.7f, 1}},
            {kRightClaw, {0.7f, 1}},
            {kLeftFrond, {-1.6f, 1.7f}},
            {kRightFrond, {1.6f, 1.7f}},
            {kLeftAntler, {-2, 1}},
            {kRightAntler, {2, 1}}});
  co_await WaitTime(kFormTime);

  for (int wave = 0; wave < 3; ++wave) {
    Turrets.Turret_R_Rotate = false;
    for (const Ref<Object> turret : Turrets.Turret_R) Guns.FireLaserAtPlayer(turret, kBlinkLaser);
    co_await WaitTime(0.5f);

    PlayShotSound(1);
    for (const Ref<Object> turret : Turrets.Turret_Y) Guns.FireRing(turret, kUp, IsEnraged() ? 8 : 4, kYellowBullet);
    co_await WaitTime(0.5f);

    Turrets.Turret_R_Rotate = true;
    co_await WaitTime(0.5f);
  }
  RandomAttackSelect();
}

/// One slow laser as a warning, then both claws chase the player with quick ones.
Routine Area1Boss::AttackPattern_4() {
  co_await AttackReset();
  co_await WaitTime(1);
  Rig.Form({{kLeftClaw, {-0.3f, 1.15f}}, {kRightClaw, {0.3f, 1.15f}}});
  co_await WaitTime(kFormTime);

  Turrets.Turret_R_Rotate = false;
  Guns.FireLaserAtPlayer(Turrets.Turret_R[1], kLongLaser);
  co_await WaitTime(2);

  Turrets.Turret_R_Rotate = true;
  const int volleys = IsEnraged() ? 20 : 10;
  const float interval = IsEnraged() ? 0.15f : 0.3f;
  const EnemyLaserParams laser = TimedLaser(IsEnraged() ? 0.3f : 0.6f, 0.1f);
  for (int volley = 0; volley < volleys; ++volley) {
    for (const Ref<Object> turret : Turrets.Turret_R) {
      Guns.FireLaserAtPlayer(turret, laser);
      co_await WaitTime(interval);
    }
  }
  co_await WaitTime(0.3f);
  RandomAttackSelect();
}

/// Each antler hatches an enemy, unless one is still alive.
Routine Area1Boss::AttackPattern_5() {
  co_await AttackReset();

  const bool alone = EnemyManager::Instance->EnemyPool->ChildCount() < 2;
  if (alone) {
    co_await WaitTime(2);
    Rig.Form({{kLeftAntler, {-1.2f, 1.5f}}, {kRightAntler, {1.2f, 1.5f}}});
    co_await WaitTime(kFormTime);
    Summon(kLeftAntler, {0.1f, -0.1f});
    co_await WaitTime(0.8f);
    Summon(kRightAntler, {-0.1f, -0.1f});
    co_await WaitTime(0.8f);
  }
  co_await WaitTime(0.3f);
  RandomAttackSelect();
}

void Area1Boss::Summon(Part antler, Vec2 offset) const {
  const Vec2 position = Rig.BossParts[antler]->Position() + offset;
  SoundPool::Instance->PlaySound("Pasyun1", 0, 1.2f, true);
  EffectManager::Instance->Explosion1Emit(position, 3, 0.3f, kWhite);
  const Ref<Object> enemy = Scene::Spawn(PopEnemy, position, 0, EnemyManager::Instance->EnemyPool);
  enemy->Require<EnemyBase>()->DropItemSetting(0, 0);
}

/// The claws span the arena with a beam, and carry it down from the top or up from the floor.
Routine Area1Boss::AttackPattern_6() {
  co_await AttackReset();
  co_await WaitTime(2);

  const bool downward = Random::Below(2) == 1;
  const float startHeight = downward ? 2.75f : -0.7f;
  Rig.Form({{kLeftClaw, {-kSweepX, startHeight}}, {kRightClaw, {kSweepX, startHeight}}});
  co_await WaitTime(2);

  Turrets.Turret_R_Rotate = false;
  const TurretLaser left = Guns.TurnAndFire(Turrets.Turret_R[0], kRight, kSpanningLaser);
  const TurretLaser right = Guns.TurnAndFire(Turrets.Turret_R[1], kLeft, kSpanningLaser);
  co_await WaitTime(3);

  co_await SweepClaws(downward ? 0 : 2.25f, left, right);
  Guns.CutLasers();
  co_await WaitTime(0.3f);
  RandomAttackSelect();
}

Routine Area1Boss::SweepClaws(float endHeight, TurretLaser left, TurretLaser right) {
  constexpr float kTimeLimit = 3;
  const float speed = IsEnraged() ? 3 : 1;
  double elapsed = 0;
  for (bool over = false; !over;) {
    elapsed += Time::Delta();
    over = Rig.BossParts[kLeftClaw]->Position().Y == endHeight || Time::HasElapsed(elapsed, kTimeLimit);
    for (const Part claw : {kLeftClaw, kRightClaw}) {
      float& height = Rig.PartsMoveTargetPos[claw].Y;
      height = MoveToward(height, endHeight, speed * Time::Delta());
    }
    left.Follow();
    right.Follow();
    co_await WaitFrame();
  }
}
