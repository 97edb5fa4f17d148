/*
 * Calls ContactAttack in each frame in which its EnemyBase is acting; the pattern drawn on the
 * first frame changes nothing here.
 */
#include "enemies/field/Enemy_Template.h"

#include "enemies/EnemyBase.h"
#include "platform/math/Random.h"

void Enemy_Template::OnCreate() { enemybase = Require<EnemyBase>(); }

void Enemy_Template::OnFirstFrame() { enemytype = Random::Below(2) == 0 ? EnemyType::PatternA : EnemyType::PatternB; }

void Enemy_Template::OnFrame() {
  if (enemybase->IsActing()) enemybase->ContactAttack();
}
