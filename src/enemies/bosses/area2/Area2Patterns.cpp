#include "enemies/bosses/area2/Area2Boss.h"

namespace {

using enum EnemyBullet::BulletType;

constexpr EnemyBulletParams kBlueBurst = StraightBullet(Square, 0, 0.8f);
constexpr EnemyBulletParams kBlueStream = StraightBullet(Square, 0, 2);
constexpr EnemyLaserParams kClosingLaser = TimedLaser(2.5f, 10);
constexpr EnemyLaserParams kCarriedLaser = TimedLaser(1, 10);
constexpr EnemyLaserParams kCrossfireLaser = TimedLaser(2, 1);

/// Seconds of a beam that burns until its pattern ends it.
constexpr float kLongBurn = 20;

constexpr int kRedTurrets = 8;
constexpr int kRingsInBurst = 5;

constexpr bool OnLeftPod(int redTurret) { return redTurret < kRedTurrets / 2; }

/// Each pod has two red turrets below and then two above.
constexpr float AwayFromPod(int redTurret) { return redTurret % 4 < 2 ? kDown : kUp; }

}  // namespace

void Area2Boss::YellowShot() const {
  PlayShotSound(0);
  Guns.YellowShot(Turrets.Turret_Y);
}

void Area2Boss::CloseLaser(int SetPattern) {
  Turrets.Turret_R_Rotate = false;
  for (int i = 0; i < kRedTurrets; ++i) {
    const float inward = OnLeftPod(i) ? kRight : kLeft;
    Guns.TurnAndFire(Turrets.Turret_R[i], SetPattern == 1 ? inward : kUp, kClosingLaser);
  }
}

Routine Area2Boss::YellowStream() const {
  for (int volley = 0; volley < 10; ++volley) {
    YellowShot();
    co_await WaitTime(0.1f);
  }
}

Routine Area2Boss::BlueStream(int volleys) const {
  for (int volley = 0; volley < volleys; ++volley) {
    PlayShotSound(0);
    for (const Ref<Object> turret : Turrets.Turret_B) Guns.FireAtPlayer(turret, kBlueStream);
    co_await WaitTime(0.1f);
  }
}

Routine Area2Boss::DeltaRings(float heading, float turn, float bend) const {
  for (int ring = 0; ring < kRingsInBurst; ++ring) {
    PlayShotSound(2);
    Guns.FireRing(Sphere, heading + turn * ring, 20, DartingDelta(bend));
    co_await WaitTime(0.1f);
  }
}

/// The blue turrets take turns at bursts; in the second phase the pods first bar the arena with beams.
Routine Area2Boss::AttackPattern_0() {
  co_await AttackReset();
  Turrets.Turret_B_Rotate = true;
  Form({}, kWingsAtRest);
  co_await WaitTime(2);

  if (IsEnraged()) {
    CloseLaser(1);
    co_await WaitTime(2);
  }
  co_await WaitTime(0.3f);

  const int burstLength = IsEnraged() ? 7 : 5;
  for (int pass = 0; pass < 2; ++pass) {
    for (const Ref<Object> turret : Turrets.Turret_B) {
      const float aim = AimAtPlayer(turret);
      for (int shot = 0; shot < burstLength; ++shot) {
        Guns.Fire(turret, aim, kBlueBurst);
        PlayShotSound(0);
        co_await WaitTime(0.05f);
      }
    }
  }
  Guns.FadeLasers();
  RandomAttackSelect();
}

/// A curtain of upright beams pens the player in for aimed triples, and in the second phase for yellow streams too.
Routine Area2Boss::AttackPattern_1() {
  co_await AttackReset();
  Form({}, kWingsFolded);
  for (int i = 0; i < kRedTurrets; ++i) Turrets.Turret_R[i]->SetAngle(AwayFromPod(i));
  Turrets.Turret_B_Rotate = true;
  co_await WaitTime(2);

  const EnemyLaserParams curtain = TimedLaser(IsEnraged() ? 3 : 2, kLongBurn);
  for (int i = 0; i < kRedTurrets; ++i) Guns.FireLaser(Turrets.Turret_R[i], AwayFromPod(i), curtain);
  co_await WaitTime(1);
  if (IsEnraged()) {
    co_await YellowStream();
  } else {
    co_await WaitTime(1);
  }

  PlayShotSound(1);
  float addSpeed = 0.5f;
  for (const Ref<Object> turret : Turrets.Turret_B) {
    for (int shot = 0; shot < 3; ++shot) {
      addSpeed += 0.05f;
      Guns.FireAtPlayer(turret, StraightBullet(Square, 0, addSpeed));
    }
  }
  Turrets.Turret_B_Rotate = false;
  if (IsEnraged()) co_await YellowStream();
  co_await WaitTime(0.8f);

  Guns.FadeLasers();
  co_await WaitTime(1);
  RandomAttackSelect();
}

/// The red turrets take aim one by one, each with a fan from the gem, and all fire together.
Routine Area2Boss::AttackPattern_2() {
  co_await AttackReset();
  Form({{kBody, {0, 1.2f}}, {kLeftPod, {-0.5f, 1.2f}}, {kRightPod, {0.5f, 1.2f}}}, {30, -30, -30, 30});
  co_await WaitTime(3);

  constexpr float kInterval = 0.5f;
  const Fan fan = IsEnraged() ? Fan{.HalfWidth = 20, .Gaps = 10, .Lopsided = true} : Fan{.HalfWidth = 10, .Gaps = 6};
  float aimTime = 4.5f;
  for (const Ref<Object> turret : Turrets.Turret_R) {
    Guns.TurnAndFire(turret, AimAtPlayer(turret), TimedLaser(aimTime, kLongBurn));
    PlayShotSound(2);
    Guns.FireFan(Sphere, AimAtPlayer(Rig.BossParts[kBody]), fan, kBlueFan);
    co_await WaitTime(kInterval);
    aimTime -= kInterval;
  }
  co_await WaitTime(1.5f);

  Guns.FadeLasers();
  co_await WaitTime(1.3f);
  RandomAttackSelect();
}

/// From the top corners the pods hose the player with squares: briefly as a warning, then at length.
Routine Area2Boss::AttackPattern_3() {
  co_await AttackReset();
  Form({{kLeftPod, {-2, 2.8f}}, {kRightPod, {2, 2.8f}}}, {180, 90, 180, 270});
  Turrets.Turret_B_Rotate = true;
  co_await WaitTime(2);

  co_await BlueStream(Fight.Phase * 5);
  co_await WaitTime(2);
  co_await BlueStream(IsEnraged() ? 75 : 50);
  co_await WaitTime(0.3f);

  Guns.CutLasers();
  co_await WaitTime(1);
  RandomAttackSelect();
}

/// The pods carry upright beams in from both sides, and leave only the middle free.
Routine Area2Boss::AttackPattern_4() {
  constexpr Vec2 kClosed{0.5f, 1.15f};
  constexpr float kArrivalMargin = 0.01f;

  co_await AttackReset();
  Form({{kLeftPod, {-2.3f, kClosed.Y}}, {kRightPod, {2.3f, kClosed.Y}}}, kWingsSpread);
  for (int i = 0; i < kRedTurrets; ++i) Turrets.Turret_R[i]->SetAngle(OnLeftPod(i) ? kLeft : kRight);
  co_await WaitTime(2);

  std::array<TurretLaser, kRedTurrets> beams;
  for (int i = 0; i < kRedTurrets; ++i) beams[i] = Guns.TurnAndFire(Turrets.Turret_R[i], AwayFromPod(i), kCarriedLaser);
  co_await WaitTime(3);

  Rig.PartsMoveSpeed = IsEnraged() ? 3 : 1;
  Rig.Form({{kLeftPod, {-kClosed.X, kClosed.Y}}, {kRightPod, kClosed}});
  while (Rig.BossParts[kLeftPod]->Position().X <= -kClosed.X - kArrivalMargin) {
    for (const TurretLaser& beam : beams) beam.Follow();
    co_await WaitFrame();
  }
  co_await WaitTime(0.5f);

  Guns.FadeLasers();
  co_await WaitTime(1.3f);
  RandomAttackSelect();
}

/// From opposite corners the pods catch the player in a crossfire of lasers and fans.
Routine Area2Boss::AttackPattern_5() {
  co_await AttackReset();
  Form({{kBody, {0, 2.6f}}, {kLeftPod, {-2, 2.8f}}, {kRightPod, {2, -0.6f}}}, {90, 180, 180, 90});
  Turrets.Turret_B_Rotate = true;
  co_await WaitTime(2);

  const Fan fan = IsEnraged() ? Fan{.HalfWidth = 15, .Gaps = 6, .Lopsided = true} : Fan{.HalfWidth = 7, .Gaps = 6};
  for (int wave = 0; wave < 5; ++wave) {
    for (const Ref<Object> turret : Turrets.Turret_R) Guns.TurnAndFire(turret, AimAtPlayer(turret), kCrossfireLaser);
    PlayShotSound(1);
    for (const Ref<Object> turret : Turrets.Turret_B) Guns.FireAtPlayer(turret, fan, kBlueFan);
    co_await WaitTime(2);
  }
  co_await WaitTime(1.3f);
  RandomAttackSelect();
}

/// Rings of deltas from the gem that wind one way and then back.
Routine Area2Boss::AttackPattern_6() {
  co_await AttackReset();
  Form({{kBody, {0, 1.2f}}, {kLeftPod, {-1, 3.2f}}, {kRightPod, {1, 3.2f}}}, kWingsFolded);
  co_await WaitTime(2);

  const float aim = AimAtPlayer(Sphere);
  for (int round = 0; round < 2; ++round) {
    co_await DeltaRings(aim, 1, 45);
    co_await WaitTime(0.7f);
    co_await DeltaRings(aim + kRingsInBurst, -1, -45);
    co_await WaitTime(0.7f);
  }
  co_await WaitTime(1.3f);
  RandomAttackSelect();
}

/// The last stand: the pods leave, spokes of deltas hem the player in, and a wide laser drives them across.
Routine Area2Boss::AttackPattern_7() {
  co_await AttackReset();
  Form({{kBody, {0, 1.2f}}, {kLeftPod, {-5, 2}}, {kRightPod, {5, 2}}}, kWingsSpread);
  co_await WaitTime(2);

  const float aim = AimAtPlayer(Sphere);
  while (true) {
    co_await DeltaRings(aim, 0, 0);
    co_await WaitTime(1);
    Guns.FireLaserAtPlayer(Sphere, kWideLaser);
    co_await WaitTime(1.5f);
  }
}
