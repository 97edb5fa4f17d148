/*
 * Times bursts of volleys and turns each volley into bullets. Step waits for both the pause
 * between bursts and the gap between volleys, then FireVolley lays out the angles and BulletShot
 * sends each bullet to the pool. The aim enters in one of two places: SingleShot stores it in
 * _RapidRad at the start of a burst, while AllShot leaves that at 0 and aims in BulletShot.
 */
#include "enemies/field/Turret.h"

#include "core/SoundPool.h"
#include "enemies/Aiming.h"
#include "enemies/EnemyBulletPool.h"
#include "enemies/field/LevelTuning.h"
#include "platform/scene/Schema.h"

void Turret::Describe(Schema<Turret>& schema) {
  schema.Field("enemytype", &Turret::enemytype)
      .Field("bulletaim", &Turret::bulletaim)
      .Field("rapidaimtype", &Turret::rapidaimtype)
      .Field("SoundID", &Turret::SoundID)
      .Field("AttackRecastTime", &Turret::AttackRecastTime)
      .Field("CircleShotCount", &Turret::CircleShotCount)
      .Field("nWayRad", &Turret::nWayRad)
      .Field("RapidShotMax", &Turret::RapidShotMax)
      .Field("RapidRecast", &Turret::RapidRecast)
      .Field("RapidRotate", &Turret::RapidRotate)
      .Field("bullettype", &Turret::bullettype)
      .Field("EffectCount", &Turret::EffectCount)
      .Field("Speed", &Turret::Speed)
      .Field("AddSpeed", &Turret::AddSpeed)
      .Field("RotateSpeed", &Turret::RotateSpeed)
      .Field("AddRotateSpeed", &Turret::AddRotateSpeed)
      .Field("ElaseDis", &Turret::ElaseDis)
      .Field("DelayMove", &Turret::DelayMove)
      .Field("StopDis", &Turret::StopDis)
      .Field("StopTime", &Turret::StopTime)
      .Field("DelaySpeed", &Turret::DelaySpeed)
      .Field("DelayAddSpeed", &Turret::DelayAddSpeed)
      .Field("DelayRotateSpeed", &Turret::DelayRotateSpeed)
      .Field("DelayAddRotateSpeed", &Turret::DelayAddRotateSpeed)
      .Field("DelaySetRad", &Turret::DelaySetRad)
      .Check([](Turret& turret) { CheckShotCount("CircleShotCount", turret.CircleShotCount); });
}

void Turret::Mount(Ref<EnemyBase> enemy) {
  enemybase = enemy;
  // Scales the field in place, so a second call would shorten the pause again.
  AttackRecastTime *= RecastFactor(*enemy);
}

void Turret::Step(Watch watch) {
  if (!enemybase->IsActing()) return;
  if (watch == Watch::InView && !enemybase->OnCamera) {
    RapidShotCount = 0;
    RapidRecastElapsed = 0;
    AttackTimeElapsed = 0;
    return;
  }

  const float elapsed = Time::Delta() * enemybase->ActPointPer;
  RapidRecastElapsed += elapsed;
  AttackTimeElapsed += elapsed;
  // AttackTimeElapsed is cleared only after the last volley, so within a burst RapidRecast alone
  // sets the pace. With a pause of 5, a gap of 0.1 and 3 volleys, they come at about 5, 5.1 and
  // 5.2 seconds, and the next burst at about 10.2.
  if (!Time::HasElapsed(AttackTimeElapsed, AttackRecastTime) || !Time::HasElapsed(RapidRecastElapsed, RapidRecast)) {
    return;
  }

  if (rapidaimtype == RapidAimType::SingleShot && RapidShotCount == 0) _RapidRad = Aim();
  FireVolley();
  SoundPool::Instance->PlaySoundID(SoundID);

  RapidRecastElapsed = 0;
  // Added after firing, so the first volley of a full burst is not turned: a RapidRotate of 10
  // gives 0, 10, 20.
  RapidRotateCount += RapidRotate;
  if (++RapidShotCount >= RapidShotMax) {
    RapidShotCount = 0;
    AttackTimeElapsed = 0;
    RapidRotateCount = 0;
  }
}

void Turret::FireVolley() {
  switch (enemytype) {
    case EnemyType::Single:
      BulletShot(RapidRotateCount + _RapidRad);
      break;
    case EnemyType::Circle:
      for (int turn = 0; turn < kFullTurn; turn += RingGap()) {
        BulletShot(static_cast<float>(turn) + RapidRotateCount + _RapidRad);
      }
      break;
    case EnemyType::nWay:
      // Each pass fires a mirrored pair. With nWayRad 30 and CircleShotCount 3 the spreads are 0,
      // 10 and 20, so the edge itself is not reached, and an nWayRad of 0 fires nothing.
      // RapidRotateCount is added to the spread, which opens the fan instead of turning it.
      for (float spread = 0; spread < nWayRad; spread += nWayRad / static_cast<float>(CircleShotCount)) {
        BulletShot(_RapidRad + (spread + RapidRotateCount));
        BulletShot(_RapidRad - (spread + RapidRotateCount));
      }
      break;
  }
}

void Turret::BulletShot(float AddRad) {
  // Zero for SingleShot, whose aim is already in AddRad and would otherwise count twice.
  const float aim = rapidaimtype == RapidAimType::AllShot ? Aim() : 0;
  EnemyBulletPool::Instance->BulletInstant({
      .SetShotEnemy = enemybase->Self(),
      .position = enemybase->Position(),
      .rad = aim + AddRad,
      .SetBulletType = bullettype,
      .SetEffectCount = EffectCount,
      .SetSpeed = Speed,
      .SetAddSpeed = AddSpeed,
      .SetRotateSpeed = RotateSpeed,
      .SetAddRotateSpeed = AddRotateSpeed,
      .SetElaseDistance = ElaseDis,
      .SetDelayMove = DelayMove,
      .SetDelay_StopDistance = StopDis,
      .SetDelay_StopTime = StopTime,
      .SetDelay_Speed = DelaySpeed,
      .SetDelay_AddSpeed = DelayAddSpeed,
      .SetDelay_RotateSpeed = DelayRotateSpeed,
      .SetDelay_AddRotateSpeed = DelayAddRotateSpeed,
      .SetDelay_Rad = DelaySetRad,
      .SetWallHit = true,
  });
}

float Turret::Aim() const {
  if (bulletaim == BulletAim::Zero) return 0;
  // Four bullets leave gaps of 90 degrees, so the ring shifts by 45 and the player sits midway
  // between two of them.
  const int aside = bulletaim == BulletAim::Player_Even ? RingGap() / 2 : 0;
  return AimAtPlayer(enemybase->Position()) - static_cast<float>(aside);
}

int Turret::RingGap() const { return kFullTurn / CircleShotCount; }
