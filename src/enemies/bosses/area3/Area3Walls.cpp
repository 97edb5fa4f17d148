/*
 * Runs two endless patterns in which the room narrows from above and below. `RaiseWalls` starts
 * two side routines and returns, and the pattern itself then fires rings without end. The side
 * routines share `Fight.SubPattern`: each sets it on entry and runs until it is cleared elsewhere.
 */
#include "enemies/bosses/area3/Area3Boss.h"

namespace {

constexpr EnemyBulletParams kRingDelta = ThroughWalls(DriftingBullet(EnemyBullet::BulletType::Delta, 0.5f));

/// Burns until the gauge breaks.
constexpr EnemyLaserParams kWallLaser = TimedLaser(1, 999);
constexpr EnemyLaserParams kPunishingLaser = TimedLaser(0, 0.5f);

}  // namespace

/// Two walls of beams close on the middle of the room, with rings of deltas between them.
Routine Area3Boss::AttackPattern_11() {
  co_await RaiseWalls();
  co_await TurningRings(0);
}

/// The same, and the gem joins in.
Routine Area3Boss::AttackPattern_12() {
  co_await RaiseWalls();
  // This has to start before the rings, because `TurningRings` never returns.
  Start(SubPattern12());
  co_await TurningRings(20);
}

Routine Area3Boss::RaiseWalls() {
  constexpr Vec2 kCorner{1, 2.6f};

  // Units a second: the walls meet after 130 seconds.
  constexpr float kWallSpeed = 0.02f;

  SetBlocksActive(false);
  co_await OpenPattern(kCorner);
  Start(SubPattern_TimeLimitWall(kWallSpeed));
  Start(SubPattern_WallOutCheck());
}

// From an offset of 20, the first volley starts at 20 degrees on the left and -20 on the right,
// and the next, a second later, at 23 and -23.
Routine Area3Boss::TurningRings(float offset) const {
  for (;; offset += 3) {
    float side = 1;
    for (const int blue : kFirstOfEachTower) {
      PlayShotSound(2);
      Guns.FireRing(Turrets.Turret_B[blue], offset * side, 8, kRingDelta);
      side = -side;
    }
    co_await WaitTime(1);
  }
}

Routine Area3Boss::SubPattern_TimeLimitWall(float SetWallSpeed) {
  Fight.SubPattern = true;
  const TowerBeams walls = FireAcross({0, 4, 2, 6}, kWallLaser);
  while (Fight.SubPattern) {
    for (const Part tower : kTowers) {
      // The step starts from the target height, not the tower's own, and cannot pass 0, so upper
      // towers sink and lower ones rise while X stays put.
      float& height = Rig.PartsMoveTargetPos[tower].Y;
      height = MoveToward(height, 0, SetWallSpeed * Time::Delta());
    }
    for (const TurretLaser& wall : walls) wall.Follow();
    for (const int red : kSecondOfEachTower) Turrets.Turret_R[red]->SetAngle(AimAtPlayer(Turrets.Turret_R[red]));
    co_await WaitFrame();
  }
}

Routine Area3Boss::SubPattern_WallOutCheck() {
  const std::vector<Ref<Object>>& reds = Turrets.Turret_R;
  const auto punishFrom = [&](int red) { Guns.FireLaserAtPlayer(reds[red], kPunishingLaser); };

  Fight.SubPattern = true;
  // The wall beams take a second to charge, which leaves her about one more to get between them.
  co_await WaitTime(2);
  while (Fight.SubPattern) {
    // Turrets 0 and 4 carry walls, so reading their heights at each check tightens the limits as
    // the walls close.
    if (PlayerPosition().Y >= reds[0]->Position().Y) {
      punishFrom(1);
      punishFrom(3);
    }
    if (PlayerPosition().Y <= reds[4]->Position().Y) {
      punishFrom(5);
      punishFrom(7);
    }
    co_await WaitTime(0.1f);
  }
}

Routine Area3Boss::SubPattern12() {
  Fight.SubPattern = true;
  while (Fight.SubPattern) {
    Guns.FireLaserAtPlayer(Sphere, kWideLaser);
    co_await WaitTime(5);
  }
}
