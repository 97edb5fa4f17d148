/*
 * Turns a boss's shot shapes into single bullets and lasers. Fans, rings, crosses and aimed shots
 * all come down to Fire, which completes a bullet's parameters and hands it to the shared pool;
 * lasers go through FireLaser to the boss's EnemyBase. Attach has to come first, since both need
 * the shooter.
 */
#include "enemies/bosses/BossGuns.h"

#include "core/MainManager.h"
#include "core/SoundPool.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyBulletPool.h"
#include "platform/math/Random.h"
#include "player/PlayerBase.h"

void TurretLaser::Follow() const {
  // Only the laser is checked, so the turret must still exist whenever a pattern calls this.
  if (Laser) Laser->SetPosition(Turret->Position());
}

void TurretLaser::FollowAndTurn() const {
  Follow();
  if (Laser) Laser->SetAngle(Turret->Angle());
}

Vec2 PlayerPosition() { return PlayerBase::Instance->Position(); }

float AimNearPlayer(Muzzle from) {
  constexpr float kScatter = 0.5f;
  const float x = Random::Float(-kScatter, kScatter);
  const float y = Random::Float(-kScatter, kScatter);
  // The scatter moves the target, not the angle, so it tells more at close range: half a unit
  // sideways is about 27 degrees at distance 1, but about 3 at distance 10.
  return MainManager::GetAim(from.Position, PlayerPosition() + Vec2{x, y});
}

void PlayShotSound(int entry, float addedVolume) { SoundPool::Instance->PlaySoundID(entry, addedVolume, 1); }

void BossGuns::Attach(Component& boss) { Shooter = boss.Require<EnemyBase>(); }

void BossGuns::Fire(Muzzle from, float heading, EnemyBulletParams bullet) const {
  // The bullet is a copy, so filling it in leaves the caller's shared constants as they were.
  bullet.SetShotEnemy = Shooter->Self();
  bullet.position = from.Position;
  bullet.rad = heading;
  EnemyBulletPool::Instance->BulletInstant(bullet);
}

void BossGuns::FireFan(Muzzle from, float heading, Fan fan, const EnemyBulletParams& bullet) const {
  // A half width of 30 with 2 gaps gives offsets of -30, 0 and 30; a lopsided fan stops after 0.
  // Gaps must be at least 1, because the offset divides by it.
  for (int shot = 0; shot < fan.Count(); ++shot) Fire(from, heading + fan.Offset(shot), bullet);
}

void BossGuns::FireRing(Muzzle from, float heading, int count, const EnemyBulletParams& bullet) const {
  for (int shot = 0; shot < count; ++shot) Fire(from, RingHeading(heading, shot, count), bullet);
}

void BossGuns::FireCross(Muzzle from, float heading, Fan arm, const EnemyBulletParams& bullet) const {
  for (int shot = 0; shot < kArms; ++shot) FireFan(from, RingHeading(heading, shot, kArms), arm, bullet);
}

void BossGuns::FireAtPlayer(Muzzle from, const EnemyBulletParams& bullet) const {
  Fire(from, AimAtPlayer(from.Position), bullet);
}

// The aim is taken once, for the middle of the fan. In a full fan an even number of gaps sends one
// shot straight at the player, while an odd number sends the middle two past on either side.
void BossGuns::FireAtPlayer(Muzzle from, Fan fan, const EnemyBulletParams& bullet) const {
  FireFan(from, AimAtPlayer(from.Position), fan, bullet);
}

void BossGuns::YellowShot(std::span<const Ref<Object>> turrets) const {
  for (const Ref<Object> turret : turrets) FireRing(turret, kUp, 2, kYellowBullet);
}

Ref<Object> BossGuns::FireLaser(Muzzle from, float heading, EnemyLaserParams laser) const {
  laser.SetPos = from.Position;
  laser.SetRotation = heading;
  return Shooter->LaserInstant_obj(laser);
}

Ref<Object> BossGuns::FireLaserAtPlayer(Muzzle from, const EnemyLaserParams& laser) const {
  return FireLaser(from, AimAtPlayer(from.Position), laser);
}

TurretLaser BossGuns::TurnAndFire(Ref<Object> turret, float heading, const EnemyLaserParams& laser) const {
  turret->SetAngle(heading);
  return {turret, FireLaser(turret, heading, laser)};
}

void BossGuns::FadeLasers() const { Shooter->LaserALlElase(false); }

void BossGuns::CutLasers() const { Shooter->LaserALlElase(true); }
