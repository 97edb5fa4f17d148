#include <numeric>

#include "core/MainManager.h"
#include "enemies/EnemyBase.h"
#include "enemies/bosses/area3/Area3Boss.h"
#include "platform/math/Random.h"

namespace {

using enum EnemyBullet::BulletType;

constexpr EnemyBulletParams kBlueSpray = StraightBullet(Square, 0, 1, 2);
constexpr EnemyBulletParams kYellowSpray = StraightBullet(Circle, 0, 1, 2);
constexpr EnemyBulletParams kSlowBlueFan = StraightBullet(Square, 0, 0.5f);
constexpr EnemyBulletParams kYellowDrop = StraightBullet(Circle, 0, 0.5f);
constexpr EnemyLaserParams kSweepLaser = TimedLaser(1, 20, 0.06f);
constexpr EnemyLaserParams kQuickLaser = TimedLaser(1.5f, 0.5f);

/// Aims until it is told to fire.
constexpr EnemyLaserParams kPrimedLaser = TimedLaser(99, 2.5f);

constexpr std::array kYellowPairA{0, 1};
constexpr std::array kYellowPairB{2, 3};

}  // namespace

void Area3Boss::FireBlueFans(Fan fan, const EnemyBulletParams& bullet) const {
  for (const Ref<Object> turret : Turrets.Turret_B) Guns.FireAtPlayer(turret, fan, bullet);
  PlayShotSound(1);
}

Routine Area3Boss::HuntPlayer(std::span<const int> reds, float seconds) const {
  constexpr float kAimShare = 0.95f;
  constexpr float kFramesPerSecond = 60;

  std::array<Ref<Object>, std::tuple_size_v<TurretSet>> slots;
  const std::span lasers(slots.data(), reds.size());
  for (size_t i = 0; i < reds.size(); ++i) {
    lasers[i] = Guns.FireLaserAtPlayer(Turrets.Turret_R[reds[i]], TimedLaser(seconds * kAimShare, 0.5f));
  }
  for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
    for (const Ref<Object> laser : lasers) laser->SetAngle(AimAtPlayer(laser));
    co_await WaitFrame();
  }
}

/// The towers change places, top for bottom, and sweep the room with level beams on the way.
Routine Area3Boss::AttackPattern_0() {
  constexpr float kTop = 2.35f;
  constexpr float kBottom = -2.37f;
  constexpr float kArrived = -2.36f;

  co_await OpenPattern();
  const float speed = Fight.Phase + 1;
  const TowerBeams beams = FireAcross(kFirstOfEachTower, kSweepLaser);
  co_await WaitTime(1.5f);

  while (Turrets.Turret_R[0]->Position().Y > kArrived) {
    for (const Part tower : kTowers) {
      const Vec2 from = Rig.BossParts[tower]->Position();
      const Vec2 to{from.X, tower <= kUpperRight ? kBottom : kTop};
      Rig.PartsMoveTargetPos[tower] = MoveToward(from, to, speed * Time::Delta());
    }
    for (const TurretLaser& beam : beams) beam.Follow();
    co_await WaitFrame();
  }
  co_await ClosePattern();
}

/// The upper or the lower towers fire through the middle of the room, then hose the player with squares.
Routine Area3Boss::AttackPattern_1() {
  co_await OpenPattern();
  const int side = Random::Below(2);
  const TurretSet& half = side == 1 ? kLowerHalf : kUpperHalf;
  for (const int red : half) {
    const Vec2 muzzle = Turrets.Turret_R[red]->Position();
    Guns.FireLaser(muzzle, MainManager::GetAim(muzzle, {}), kQuickLaser);
  }
  co_await WaitTime(2);

  Start(Pattern1Sub(side));
  for (int volley = 0; volley < 50; ++volley) {
    for (const int blue : half) Guns.FireAtPlayer(Turrets.Turret_B[blue], kBlueSpray);
    co_await WaitTime(0.05f);
  }
  Fight.SubPattern = false;
  co_await ClosePattern();
}

Routine Area3Boss::Pattern1Sub(int SetPatternRand) {
  Fight.SubPattern = true;
  while (Fight.SubPattern) {
    for (const int yellow : SetPatternRand >= 1 ? kYellowPairA : kYellowPairB) {
      Guns.FireRing(Turrets.Turret_Y[yellow], kUp, 2, kYellowSpray);
    }
    PlayShotSound(0);
    co_await WaitTime(0.05f);
  }
}

/// Four different red turrets hunt the player one after another; later on, fans follow each shot.
Routine Area3Boss::AttackPattern_2() {
  co_await OpenPattern();
  Turrets.SetTracking(true);

  std::vector<int> unused(Turrets.Turret_R.size());
  std::iota(unused.begin(), unused.end(), 0);
  for (int shot = 0; shot < 4; ++shot) {
    const std::array hunter{Random::Pick(unused)};
    std::erase(unused, hunter.front());
    co_await HuntPlayer(hunter, IsEnraged() ? 3.5f : 2.5f);
    if (IsEnraged()) FireBlueFans({.HalfWidth = 5, .Gaps = 6}, kBlueFan);
  }
  co_await ClosePattern();
}

/// The left and the right towers hunt the player in turn, and so drive her from one side of her cover to the other.
Routine Area3Boss::AttackPattern_3() {
  co_await OpenPattern();
  Turrets.Turret_R_Rotate = true;
  if (IsEnraged()) {
    Start(SubPattern3());
    co_await WaitTime(1);
  }

  bool fromLeft = Random::Below(2) == 0;
  for (int volley = 0; volley < 4; ++volley) {
    co_await HuntPlayer(fromLeft ? kLeftSet : kRightSet, 4.5f);
    fromLeft = !fromLeft;
  }
  co_await ClosePattern();
}

Routine Area3Boss::SubPattern3() {
  Fight.SubPattern = true;
  while (Fight.SubPattern) {
    for (int volley = 0; volley < 5; ++volley) {
      for (const int yellow : kYellowPairA) Guns.Fire(Turrets.Turret_Y[yellow], kDown, kYellowDrop);
      PlayShotSound(0);
      co_await WaitTime(0.06f);
    }
    co_await WaitTime(1.5f);
  }
}

/// The towers close in above and below: one pair hunts with lasers while the other shoots into her cover.
Routine Area3Boss::AttackPattern_4() {
  constexpr Vec2 kCorner{0.5f, 2};

  co_await OpenPattern(kCorner);
  Turrets.SetTracking(true);
  const int side = Random::Below(2);
  Start(SubPattern4(side));
  co_await WaitTime(1);

  for (int volley = 0; volley < 4; ++volley) co_await HuntPlayer(side == 1 ? kUpperHalf : kLowerHalf, 4);
  co_await ClosePattern();
}

Routine Area3Boss::SubPattern4(int SetRand) {
  Fight.SubPattern = true;
  const TurretSet& half = SetRand >= 1 ? kLowerHalf : kUpperHalf;
  while (Fight.SubPattern) {
    // They leave together and draw apart into a line.
    for (int shot = 0; shot < 5; ++shot) {
      const EnemyBulletParams bullet = StraightBullet(Square, 0, 1 + 0.02f * shot);
      for (const int blue : half) Guns.FireAtPlayer(Turrets.Turret_B[blue], bullet);
      PlayShotSound(1);
    }
    co_await WaitTime(IsEnraged() ? 1.5f : 3);
  }
}

/// Volleys of lasers from every red turret, scattered round the player.
Routine Area3Boss::AttackPattern_5() {
  co_await OpenPattern();
  const int volleys = IsEnraged() ? 10 : 5;
  for (int volley = 0; volley < volleys; ++volley) {
    for (const Ref<Object> turret : Turrets.Turret_R) Guns.TurnAndFire(turret, AimNearPlayer(turret), kQuickLaser);
    co_await WaitTime(1.5f);
  }
  co_await ClosePattern();
}

/// A web of forty aim lines is woven round the player, and all of it fires at once.
Routine Area3Boss::AttackPattern_6() {
  co_await OpenPattern();
  Turrets.Turret_R_Rotate = true;
  if (IsEnraged()) Start(SubPattern6());

  for (int round = 0; round < 5; ++round) {
    for (const Ref<Object> turret : Turrets.Turret_R) {
      Guns.FireLaser(turret, AimNearPlayer(turret), kPrimedLaser);
      co_await WaitTime(0.15f);
    }
  }
  Fight.SubPattern = false;
  co_await WaitTime(2.5f);

  Fight.enemybase->LaserAllShot();
  co_await WaitTime(2.5f);
  RandomAttackSelect();
}

Routine Area3Boss::SubPattern6() {
  Fight.SubPattern = true;
  while (Fight.SubPattern) {
    FireBlueFans({.HalfWidth = 3, .Gaps = 4, .Lopsided = true}, kSlowBlueFan);
    co_await WaitTime(2);
  }
}
