#include "enemies/bosses/area4/Area4Boss.h"

namespace {

using enum EnemyBullet::BulletType;

constexpr EnemyBulletParams kYellowCircle = DriftingBullet(Circle, 0.6f);
constexpr EnemyBulletParams kCentreSquare = DriftingBullet(Square, 0.5f, 3);
constexpr EnemyBulletParams kStoppingDelta = DartingDelta(0);

/// It starts beyond the walls, flies through them, and is spent at the middle.
constexpr EnemyBulletParams kClosingDelta{
    .SetBulletType = Delta, .SetEffectCount = 1, .SetSpeed = 0.5f, .SetElaseDistance = 5};

constexpr EnemyLaserParams kAimedLaser = TimedLaser(2, 0.5f);
constexpr EnemyLaserParams kHeldLaser = TimedLaser(2.5f, 99);
constexpr EnemyLaserParams kEndlessLaser = TimedLaser(2.5f, 999);
constexpr EnemyLaserParams kShortLaser = TimedLaser(1, 2.5f);

constexpr float kWideRadius = 3;
constexpr int kTurretsInGroup = 4;

/// Degrees that a cross of deltas turns from one volley to the next.
constexpr float kCrossTurn = 2;

// Seconds.
constexpr float kBurstTick = 0.06f;
constexpr float kSpiralTick = 0.12f;

}  // namespace

float Area4Boss::RingSpin() const { return IsReversed() ? -0.3f : 0.3f; }

Routine Area4Boss::SpinUp(float radius) {
  co_await AttackReset();
  co_await AttackPreRotate(RingRotateMode::AutoRotate, 1, radius, RingSpin(), 0.1f, 0);
}

Routine Area4Boss::OpenPattern() {
  co_await SpinUp(kWideRadius);
  if (!isSubPattern0Active) Start(SubPattern_0());
}

Routine Area4Boss::ClosePattern() {
  co_await WaitTime(0.3f);
  Fight.RandomAttackSelect();
}

Area4Boss::TurretGroup Area4Boss::OuterTurrets() const { return TurretGroup(Turrets.Turret_R).first(kTurretsInGroup); }

Area4Boss::TurretGroup Area4Boss::InnerTurrets() const {
  return TurretGroup(Turrets.Turret_R).subspan(kTurretsInGroup);
}

std::vector<TurretLaser> Area4Boss::FireSpokes(TurretGroup turrets, Facing facing,
                                               const EnemyLaserParams& laser) const {
  std::vector<TurretLaser> spokes;
  for (const Ref<Object> turret : turrets) spokes.push_back(Guns.TurnAndFire(turret, HeadingOf(turret, facing), laser));
  return spokes;
}

void Area4Boss::AlignSpokes(const std::vector<TurretLaser>& spokes, Facing facing) const {
  for (const TurretLaser& spoke : spokes) {
    spoke.Turret->SetAngle(HeadingOf(spoke.Turret, facing));
    spoke.FollowAndTurn();
  }
}

Routine Area4Boss::SweepSpokes(TurretGroup turrets, Facing facing, float seconds) const {
  const std::vector<TurretLaser> spokes = FireSpokes(turrets, facing, kHeldLaser);
  for (double elapsed = 0; !Time::HasElapsed(elapsed, seconds); elapsed += Time::Delta()) {
    AlignSpokes(spokes, facing);
    co_await WaitFrame();
  }
  Guns.FadeLasers();
}

void Area4Boss::YellowShot() const {
  for (const Ref<Object> turret : Turrets.Turret_Y) Guns.FireRing(turret, turret->Angle(), kArms, kYellowCircle);
}

float Area4Boss::Burst::Turn() const { return kCrossTurn * (Volleys + Rests); }

Routine Area4Boss::DeltaBurst(float heading, Burst burst) const {
  for (int tick = 0; tick < burst.Volleys + burst.Rests; ++tick) {
    if (tick < burst.Volleys) {
      Guns.FireRing(Centre(), heading, kArms, kStoppingDelta);
      if (burst.Mirrored) Guns.FireRing(Centre(), -heading, kArms, kStoppingDelta);
      PlayShotSound(2);
    }
    heading += kCrossTurn;
    co_await WaitTime(kBurstTick);
  }
}

/// Strings of circles from the ring, beside every pattern of the phase.
Routine Area4Boss::SubPattern_0() {
  isSubPattern0Active = true;
  Fight.SubPattern = true;
  while (Fight.SubPattern) {
    for (int volley = 0; volley < 6; ++volley) {
      YellowShot();
      PlayShotSound(0, -0.4f);
      co_await WaitTime(0.1f);
    }
    co_await WaitTime(1);
  }
}

/// The centre's four lasers strike around the player.
Routine Area4Boss::AttackPattern_0() {
  co_await OpenPattern();
  for (int volley = 0; volley < 4; ++volley) {
    for (const Ref<Object> turret : InnerTurrets()) Guns.TurnAndFire(turret, AimNearPlayer(turret), kAimedLaser);
    co_await WaitTime(2.5f);
  }
  co_await ClosePattern();
}

/// Each blue turret sends six squares at the player, which draw out into a line as they fly.
Routine Area4Boss::AttackPattern_1() {
  co_await OpenPattern();
  for (int volley = 0; volley < 5; ++volley) {
    for (int shot = 0; shot < 6; ++shot) {
      const EnemyBulletParams square = DriftingBullet(Square, 0.5f + 0.01f * shot);
      for (const Ref<Object> turret : Turrets.Turret_B) Guns.FireAtPlayer(turret, square);
      PlayShotSound(2);
    }
    co_await WaitTime(1.5f);
  }
  co_await ClosePattern();
}

/// The centre sweeps four beams round, against the ring.
Routine Area4Boss::AttackPattern_2() {
  co_await OpenPattern();
  CenterRotateSpeed = -RingSpin();
  co_await SweepSpokes(InnerTurrets(), Facing::Outward, 10);
  CenterRotateSpeed = 0;
  co_await ClosePattern();
}

/// A cross of square fans from the gem, one arm of it at the player.
Routine Area4Boss::AttackPattern_3() {
  constexpr Fan kFan{.HalfWidth = 8, .Gaps = 6, .Lopsided = true};

  co_await OpenPattern();
  for (int volley = 0; volley < 5; ++volley) {
    Guns.FireCross(Centre(), AimAtPlayer(Centre()), kFan, kCentreSquare);
    PlayShotSound(1);
    co_await WaitTime(1.5f);
  }
  co_await ClosePattern();
}

/// The ring fires in and the centre out, by turns, while they spin against each other.
Routine Area4Boss::AttackPattern_4() {
  co_await OpenPattern();
  CenterRotateSpeed = -RingSpin();
  for (int round = 0; round < 2; ++round) {
    co_await SweepSpokes(OuterTurrets(), Facing::Inward, 3);
    co_await SweepSpokes(InnerTurrets(), Facing::Outward, 3);
  }
  co_await ClosePattern();
}

/// The ring closes into a dial, and bursts of deltas wind out of it between four beams.
Routine Area4Boss::AttackPattern_20() {
  co_await SpinUp(kClosedRadius);
  Start(SubPattern20());
  const Burst burst{.Volleys = 4, .Rests = 6, .Mirrored = IsReversed()};
  for (float heading = 0;; heading += burst.Turn()) co_await DeltaBurst(heading, burst);
}

/// The beams, which stand for a while and then go round for good.
Routine Area4Boss::SubPattern20() {
  const std::vector<TurretLaser> spokes = FireSpokes(InnerTurrets(), Facing::Outward, kEndlessLaser);
  co_await WaitTime(4);
  CenterRotateSpeed = IsReversed() ? 0.15f : -0.3f;
  while (true) {
    AlignSpokes(spokes, Facing::Outward);
    co_await WaitFrame();
  }
}

/// The last stand: the bare movement unwinds a spiral of deltas, while another closes in from outside.
Routine Area4Boss::AttackPattern_50() {
  Centre()->SetAngle(0);
  BlowOffRing();
  co_await AttackReset();

  Fight.SubPattern = true;
  Start(SubPattern50());
  Start(SubPattern50_2());
  Start(SubPattern50_3());
  for (float heading = 0;; heading += kCrossTurn) {
    Guns.FireRing(Centre(), heading, kArms, kSlowDelta);
    PlayShotSound(2);
    co_await WaitTime(kSpiralTick);
  }
}

/// Beams that quarter the arena for half of the time.
Routine Area4Boss::SubPattern50() {
  while (true) {
    FireSpokes(InnerTurrets(), Facing::Outward, kShortLaser);
    co_await WaitTime(5);
  }
}

/// The closing spiral.
Routine Area4Boss::SubPattern50_2() {
  const Ref<Object> pointer = Self().AddChild("BossBitObj");
  pointer->SetPosition(Centre()->Position());
  for (float heading = 0; Fight.SubPattern; heading += kCrossTurn) {
    for (int arm = 0; arm < kArms; ++arm) {
      pointer->SetAngle(RingHeading(heading, arm, kArms));
      Guns.Fire(pointer->Up() * kClosingDelta.SetElaseDistance, pointer->Angle() + 180, kClosingDelta);
    }
    co_await WaitTime(kSpiralTick);
  }
}

/// Short bursts between the spirals' arms.
Routine Area4Boss::SubPattern50_3() {
  constexpr Burst kBurst{.Volleys = 3, .Rests = 10};
  for (float heading = 0; Fight.SubPattern; heading += kBurst.Turn()) co_await DeltaBurst(heading, kBurst);
}
