/*
 * Adds the enemy component types to the registry that the caller passes in, so that the scene code
 * can know them by type.
 */
#include "Game.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyBulletPool.h"
#include "enemies/EnemyLaser.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyRadarUI.h"
#include "enemies/field/EnemyContactAttack.h"
#include "enemies/field/Enemy_Bird.h"
#include "enemies/field/Enemy_Laser1.h"
#include "enemies/field/Enemy_SandBag.h"
#include "enemies/field/Enemy_Sting1.h"
#include "enemies/field/Enemy_Template.h"
#include "enemies/field/Enemy_Turret1.h"
#include "enemies/field/LargeEnemy01.h"
#include "enemies/field/LargeEnemy02_Lazer.h"
#include "platform/scene/Schema.h"

void RegisterEnemies(ComponentRegistry& registry) {
  // A new enemy component needs its header included above and its type named in one of these two
  // calls; the second holds the types from the field folder.
  registry.Add<EnemyBase, EnemyBullet, EnemyBulletPool, EnemyLaser, EnemyManager, EnemyRadarUI>();
  registry.Add<EnemyContactAttack, Enemy_Bird, Enemy_Laser1, Enemy_SandBag, Enemy_Sting1, Enemy_Template, Enemy_Turret1,
               LargeEnemy01, LargeEnemy02_Lazer>();
}
