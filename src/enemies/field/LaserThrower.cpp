/*
 * Times and fires a star of lasers. Step fills ActPoint at a rate scaled by ActPointPer and moves
 * on one phase per PhaseWaitTime; the lasers leave as the Shot phase ends, not as it begins. With
 * a wait of 2 seconds at full rate, the first star comes after about 4 seconds and the next 6
 * later.
 */
#include "enemies/field/LaserThrower.h"

#include "enemies/Aiming.h"
#include "enemies/field/LevelTuning.h"
#include "platform/math/Random.h"
#include "platform/scene/Schema.h"

void LaserThrower::Describe(Schema<LaserThrower>& schema) {
  schema.Field("enemytype", &LaserThrower::enemytype)
      .Field("ShotCount", &LaserThrower::ShotCount)
      .Field("PhaseWaitTime", &LaserThrower::PhaseWaitTime)
      .Field("LaserSize", &LaserThrower::LaserSize)
      .Field("LaserWaitTime", &LaserThrower::LaserWaitTime)
      .Field("LaserEndTime", &LaserThrower::LaserEndTime)
      .Check([](LaserThrower& thrower) { CheckShotCount("ShotCount", thrower.ShotCount); });
}

void LaserThrower::Mount(Ref<EnemyBase> enemy) {
  enemybase = enemy;
  // Scales the field in place, so mount only once: a second call would apply the factor again.
  PhaseWaitTime *= RecastFactor(*enemy);
}

void LaserThrower::Step() {
  if (!enemybase->IsActing()) return;
  if (!Time::Lap(ActPoint, PhaseWaitTime, Time::Delta() * enemybase->ActPointPer, Time::HasElapsed)) return;

  switch (actionphase) {
    case ActionPhase::ShotWait:
      actionphase = ActionPhase::Shot;
      break;
    case ActionPhase::Shot:
      Throw();
      actionphase = ActionPhase::ShotRecast;
      break;
    case ActionPhase::ShotRecast:
      actionphase = ActionPhase::ShotWait;
      break;
  }
}

void LaserThrower::Throw() {
  // Taken once for the whole star, since a random aim drawn per laser would break the even
  // spacing.
  const float aim = Aim();
  // The gap is a whole number of degrees: a ShotCount of 4 gives turns of 0, 90, 180 and 270.
  for (int turn = 0; turn < kFullTurn; turn += kFullTurn / ShotCount) {
    enemybase->LaserInstant({.SetPos = enemybase->Position(),
                             .SetRotation = aim + static_cast<float>(turn),
                             .SetSize = LaserSize,
                             .ShotTime = LaserWaitTime,
                             .ShotEndTime = LaserEndTime,
                             .SoundPlay = true});
  }
}

float LaserThrower::Aim() const {
  if (enemytype == EnemyType::PlayerAim) return AimAtPlayer(enemybase->Position());
  return enemytype == EnemyType::RandomAim ? static_cast<float>(Random::Below(kFullTurn)) : 0;
}
