#pragma once

#include <span>

#include "enemies/Aiming.h"
#include "enemies/EnemyBulletParams.h"
#include "enemies/EnemyLaserParams.h"

class EnemyBase;

// Headings.
constexpr float kUp = 0;
constexpr float kLeft = 90;
constexpr float kDown = 180;
constexpr float kRight = 270;

/// A cross has an arm along each.
constexpr int kArms = 4;

/// Where a shot starts: a point, or where an object is now.
struct Muzzle {
  Muzzle(Vec2 point) : Position(point) {}
  Muzzle(Ref<Object> object) : Position(object->Position()) {}

  Vec2 Position;
};

/// Shots at even angles from `HalfWidth` degrees on one side of a heading to as many on the other.
struct Fan {
  float HalfWidth = 0;
  int Gaps = 1;

  /// Leaves out the last, counter-clockwise shot.
  bool Lopsided = false;

  constexpr int Count() const { return Lopsided ? Gaps : Gaps + 1; }
  constexpr float Offset(int shot) const { return HalfWidth * (2.0f * shot / Gaps - 1); }
};

/// A laser and the turret that it came from. Lasers never move by themselves: a pattern has to take them along.
struct TurretLaser {
  Ref<Object> Turret;
  Ref<Object> Laser;

  /// Moves the laser, if it still exists, to the turret.
  void Follow() const;

  /// Also gives it the turret's angle.
  void FollowAndTurn() const;
};

Vec2 PlayerPosition();
inline float AimAtPlayer(Ref<Object> from) { return AimAtPlayer(from->Position()); }

/// The heading of one of `count` shots at even angles all round, the first of which goes along `heading`.
constexpr float RingHeading(float heading, int shot, int count) {
  return heading + static_cast<float>(kFullTurn * shot) / count;
}

/// At a random point within half a unit of the player on either axis.
float AimNearPlayer(Muzzle from);

/// Plays an entry of the sound list; 0 to 2 are the bosses' shots.
void PlayShotSound(int entry, float addedVolume = 0);

/// Fires a boss's bullets and lasers. The parameter sets that it is given leave out shooter, position and heading.
class BossGuns {
 public:
  /// For the boss's creation step.
  void Attach(Component& boss);

  void Fire(Muzzle from, float heading, EnemyBulletParams bullet) const;
  void FireFan(Muzzle from, float heading, Fan fan, const EnemyBulletParams& bullet) const;
  void FireRing(Muzzle from, float heading, int count, const EnemyBulletParams& bullet) const;

  /// A fan along `heading`, and one along each quarter turn from it.
  void FireCross(Muzzle from, float heading, Fan arm, const EnemyBulletParams& bullet) const;
  void FireAtPlayer(Muzzle from, const EnemyBulletParams& bullet) const;
  void FireAtPlayer(Muzzle from, Fan fan, const EnemyBulletParams& bullet) const;

  /// From each turret one slow circle straight up and one straight down.
  void YellowShot(std::span<const Ref<Object>> turrets) const;

  Ref<Object> FireLaser(Muzzle from, float heading, EnemyLaserParams laser) const;
  Ref<Object> FireLaserAtPlayer(Muzzle from, const EnemyLaserParams& laser) const;

  /// Turns a turret and fires a laser along it.
  TurretLaser TurnAndFire(Ref<Object> turret, float heading, const EnemyLaserParams& laser) const;

  /// The boss's lasers shrink away.
  void FadeLasers() const;

  /// They are gone at once.
  void CutLasers() const;

 private:
  Ref<EnemyBase> Shooter;
};

/// A straight bullet that bursts on walls, and speeds up from `speed` by `addSpeed` a second. `sparks` is the
/// flash at the muzzle, which is smaller for bullets that come in great numbers.
constexpr EnemyBulletParams StraightBullet(EnemyBullet::BulletType type, float speed, float addSpeed, int sparks = 3) {
  return {.SetBulletType = type,
          .SetEffectCount = sparks,
          .SetSpeed = speed,
          .SetAddSpeed = addSpeed,
          .SetElaseDistance = 10,
          .SetWallHit = true};
}

/// The slow, even bullet that fills the air.
constexpr EnemyBulletParams DriftingBullet(EnemyBullet::BulletType type, float speed, int sparks = 1) {
  return StraightBullet(type, speed, 0, sparks);
}

constexpr EnemyBulletParams ThroughWalls(EnemyBulletParams bullet) {
  bullet.SetWallHit = false;
  return bullet;
}

/// The circle of the yellow turrets.
constexpr EnemyBulletParams kYellowBullet = StraightBullet(EnemyBullet::BulletType::Circle, 0, 1);

/// The square of the blue turrets' fans.
constexpr EnemyBulletParams kBlueFan = StraightBullet(EnemyBullet::BulletType::Square, 0, 1);

constexpr EnemyBulletParams kSlowDelta = DriftingBullet(EnemyBullet::BulletType::Delta, 0.5f);

/// A delta that darts clear of the boss, turns by `bend` degrees and drifts on.
constexpr EnemyBulletParams DartingDelta(float bend) {
  return {.SetBulletType = EnemyBullet::BulletType::Delta,
          .SetEffectCount = 1,
          .SetSpeed = 5,
          .SetElaseDistance = 10,
          .SetDelayMove = true,
          .SetDelay_StopDistance = 0.4f,
          .SetDelay_Speed = 0.5f,
          .SetDelay_Rad = bend,
          .SetWallHit = true};
}

/// A laser with its sounds: seconds of aim line, seconds of beam, and the beam's width.
constexpr EnemyLaserParams TimedLaser(float aimTime, float beamTime, float width = 0.1f) {
  return {.SetSize = width, .ShotTime = aimTime, .ShotEndTime = beamTime, .SoundPlay = true};
}

/// The beam from a boss's gem, five times the usual width.
constexpr EnemyLaserParams kWideLaser = TimedLaser(3, 1, 0.5f);
