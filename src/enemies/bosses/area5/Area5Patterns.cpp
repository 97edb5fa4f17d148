// The patterns of Vozo's first and third phases: one for each sphere.

#include "enemies/bosses/area5/Area5Boss.h"
#include "platform/math/Random.h"

namespace {

using enum EnemyBullet::BulletType;

/// Darts a little way out, hangs there, and then goes for the player.
constexpr EnemyBulletParams kHuntingDelta{.SetBulletType = Delta,
                                          .SetEffectCount = 2,
                                          .SetSpeed = 3,
                                          .SetElaseDistance = 10,
                                          .SetDelayMove = true,
                                          .SetDelay_StopDistance = 0.35f,
                                          .SetDelay_StopTime = 1,
                                          .SetDelay_AddSpeed = 0.7f,
                                          .SetDelay_Rad = EnemyBulletParams::kAimAtPlayer};

constexpr EnemyBulletParams kGatheringSquare = StraightBullet(Square, 0, 0.6f, 2);
constexpr EnemyBulletParams kGatheringCircle = StraightBullet(Circle, 0, 0.6f, 2);

constexpr Fan BlueArm(float halfWidth) { return {.HalfWidth = halfWidth, .Gaps = 6, .Lopsided = true}; }

}  // namespace

/// She crosses to the side away from the player and stops. Lasers come from the red sphere, and then bullets from the
/// green, the blue and the yellow.
Routine Area5Boss::PhaseAttack() {
  Spheres.NowMoveSpeed = 0;
  VozoMoveTargetPos = {PlayerPosition().X > 0 ? -1.0f : 1.0f, Random::Float(-0.5f, 0.5f)};
  co_await WaitTime(3);

  Spheres.SphereRotateSpeed = 0;
  Body.Chargeng = true;
  const int repeats = IsEnraged() ? 5 : 3;
  for (int laser = 0; laser < repeats; ++laser) {
    Guns.FireLaser(Spheres.Red(), AimNearPlayer(Spheres.Red()), TimedLaser(2, 0.5f));
  }
  co_await WaitTime(1);

  for (int volley = 0; volley < repeats; ++volley) {
    Guns.FireRing(Spheres.Green(), kUp, 12, kHuntingDelta);
    PlayShotSound(2);
    co_await WaitTime(0.1f);
  }
  for (int volley = 0; volley < repeats; ++volley) {
    Guns.FireCross(Spheres.Blue(), AimAtPlayer(Spheres.Blue()), BlueArm(IsEnraged() ? 12 : 8),
                   ThroughWalls(kGatheringSquare));
    PlayShotSound(0);
    co_await WaitTime(0.1f);
  }
  for (int volley = 0; volley < repeats; ++volley) {
    Guns.FireRing(Spheres.Yellow(), kUp, IsEnraged() ? 12 : 8, ThroughWalls(kGatheringCircle));
    PlayShotSound(1);
    co_await WaitTime(0.1f);
  }
}

Routine Area5Boss::OpenPattern(VozoSpheres::Gem soloist) {
  co_await AttackReset();
  co_await PhaseAttack();
  Spheres.SphereMarge(soloist == VozoSpheres::kRed, soloist == VozoSpheres::kGreen, soloist == VozoSpheres::kBlue,
                      soloist == VozoSpheres::kYellow);
  Spheres.Send(soloist, kArenaCentre);
  co_await WaitTime(2.5f);
}

Routine Area5Boss::ClosePattern() {
  co_await AwaitMainShot();
  Fight.RandomAttackSelect();
}

/// Spokes of circles from the yellow sphere, while her shots tread on each other's heels.
Routine Area5Boss::AttackPattern_11() {
  co_await OpenPattern(VozoSpheres::kYellow);
  for (int cycle = 0; cycle < 5; ++cycle) {
    Start(MainShot1({.SetHomingMagin = 0.25f}));
    for (int ring = 0; ring < 5; ++ring) {
      Guns.FireRing(Spheres.Yellow(), kUp, IsEnraged() ? 24 : 12, DriftingBullet(Circle, 0.6f));
      PlayShotSound(1);
      co_await WaitTime(0.07f);
    }
    co_await WaitTime(1);
  }
  co_await ClosePattern();
}

/// Crosses of squares from the blue sphere, for as long as one slow, wide shot takes.
Routine Area5Boss::AttackPattern_12() {
  co_await OpenPattern(VozoSpheres::kBlue);
  Start(MainShot1({.SetChargeTime = 5, .SetWidth = IsEnraged() ? 1 : 0.5f, .SetHomingMagin = 0.05f}));
  while (MainShotCharge) {
    Guns.FireCross(Spheres.Blue(), AimAtPlayer(Spheres.Blue()), BlueArm(12), kGatheringSquare);
    PlayShotSound(1);
    co_await WaitTime(0.3f);
  }
  co_await ClosePattern();
}

/// Wheels of lasers from the red sphere, crossed by fans from her bow.
Routine Area5Boss::AttackPattern_13() {
  constexpr int kSpokes = 20;
  co_await OpenPattern(VozoSpheres::kRed);
  for (int cycle = 0; cycle < 4; ++cycle) {
    const float base = Random::Below(kFullTurn);
    const int ways = IsEnraged() ? 3 : 2;
    Start(MainShot1({.SetWayCount = ways, .SetRadWidth = 10.0f * ways, .SetHomingMagin = 0.5f}));
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
      Guns.FireLaser(Spheres.Red(), RingHeading(base, spoke, kSpokes), TimedLaser(2, 0.3f));
    }
    co_await WaitTime(2.5f);
  }
  co_await ClosePattern();
}

/// Pinwheels of deltas from the green sphere, turning one way and then the other; in the third phase, both at once.
Routine Area5Boss::AttackPattern_14() {
  co_await OpenPattern(VozoSpheres::kGreen);
  float base = 0;
  for (int cycle = 0; cycle < 4; ++cycle) {
    const float turn = cycle % 2 == 0 ? 2 : -2;
    Start(MainShot1({.SetHomingMagin = 0.2f}));
    for (int burst = 0; burst < 7; ++burst) {
      Guns.FireRing(Spheres.Green(), base, 8, kSlowDelta);
      if (IsEnraged()) Guns.FireRing(Spheres.Green(), -base, 8, kSlowDelta);
      PlayShotSound(2);
      base += turn;
      co_await WaitTime(0.07f);
    }
    base += 10 * turn;
    co_await WaitTime(2);
  }
  co_await ClosePattern();
}
