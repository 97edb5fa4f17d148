/*
 * Takes lasers from the pool for an enemy and later ends or fires them together. Two lists
 * remember the lasers it has taken, and Owns decides at the time of use which of them are still
 * its own.
 */
#include <algorithm>

#include "core/ObjectPool.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyLaser.h"

void EnemyBase::LaserInstant(const EnemyLaserParams& params) { LaserInstant_obj(params); }

Ref<Object> EnemyBase::LaserInstant_obj(const EnemyLaserParams& params) {
  const Ref<Object> object = ObjectPool::instance->GetPooled(Laser, params.SetPos, params.SetRotation);
  const Ref<EnemyLaser> laser = object->Require<EnemyLaser>();
  laser->ParamSet(params.SetSize, params.ShotTime, params.ShotEndTime, params.Homing, params.HomingTime,
                  params.SoundPlay);
  laser->ShooterObject = Self();

  // The pool hands the same few lasers back again and again; listing each once keeps an endless phase from growing.
  if (std::find(LaserList.begin(), LaserList.end(), object) == LaserList.end()) {
    // The two lists grow together, so the one search above covers both.
    LaserList.push_back(object);
    LaserScriptList.push_back(laser);
  }
  return object;
}

void EnemyBase::LaserALlElase(bool QuickPool) {
  for (const Ref<EnemyLaser>& laser : LaserScriptList) {
    if (!Owns(laser)) continue;
    if (QuickPool) {
      ObjectPool::instance->ReleasePooled(laser->Self());
    } else {
      laser->LaserShotEnd();
    }
  }
}

void EnemyBase::LaserAllShot() {
  for (const Ref<EnemyLaser>& laser : LaserScriptList) {
    if (Owns(laser)) laser->LaserShooting();
  }
}

bool EnemyBase::Owns(Ref<EnemyLaser> laser) const {
  // A listed laser may since have gone back to the pool and out to another enemy, which is then
  // its shooter.
  return laser && laser->IsLive() && laser->ShooterObject.Get() == &Self();
}
