/*
 * Builds a closed test room on a real floor and offers ways to fill it and act in it. The
 * constructor enters the floor, clears it, spawns the room around the archer and takes her resting
 * place as the origin, from which Place then measures.
 */
#include "support/EnemyArena.h"

#include "core/ObjectPool.h"
#include "enemies/EnemyBulletPool.h"
#include "enemies/EnemyLaser.h"
#include "enemies/EnemyManager.h"
#include "player/PlayerBase.h"
#include "support/Sandbox.h"

namespace {

// Positions are centres, measured from the archer. A wall 1 wide at 3.5 has its inner face at 3,
// and the ceiling at 6.5 has its underside at 6. The walls span -1 to 7 in height, so they overlap
// floor and ceiling and leave no gap.
constexpr const char* kRoom = R"(
children:
  Floor: {tag: Ground, layer: Ground, position: [0, -0.6], BoxCollider: {Size: [8, 1]}}
  Ceiling: {tag: Ground, layer: Ground, position: [0, 6.5], BoxCollider: {Size: [8, 1]}}
  Left: {tag: Ground, layer: Ground, position: [-3.5, 3], BoxCollider: {Size: [1, 8]}}
  Right: {tag: Ground, layer: Ground, position: [3.5, 3], BoxCollider: {Size: [1, 8]}}
)";

}  // namespace

EnemyArena::EnemyArena(int area) {
  EnterFloor(area, 1);
  EnemyManager::Instance->AllEnemyElased();
  MainManager::Instance->MapObjPoolReset();
  MainManager::Instance->BoxPoolReset();
  Scene::FindByName("InstantMap")->SetActive(false);

  PlayerBase& player = *PlayerBase::Instance;
  player.Debug_Inbinsible = true;
  player.CriticalDamagePer = 100;
  Sandbox::AddFile("Test/Room", kRoom);
  Scene::Spawn(Resources::Load<Template>("Test/Room"), player.Position());
  RunSeconds(3);
  // Read only now, after three seconds in which she can come to rest on the new floor.
  Origin = player.Position();
}

Ref<EnemyBase> EnemyArena::Place(std::string_view path, Vec2 offset) {
  const Asset<Template> original = Resources::Load<Template>(Concat("Enemy/", path));
  const Ref<Object> enemy = Scene::Spawn(original, Origin + offset, 0, EnemyManager::Instance->EnemyPool);
  Run();
  return enemy->Require<EnemyBase>();
}

void EnemyArena::JumpAndShoot() {
  Tap();
  // Twelve frames lie between the taps, so the second comes while she is in the air.
  Run(12);
  Tap();
  RunSeconds(1.2f);
}

std::vector<Ref<EnemyBullet>> EnemyArena::Bullets() { return ActiveUnder<EnemyBullet>(*EnemyBulletPool::Instance); }

std::vector<Ref<EnemyLaser>> EnemyArena::Lasers() { return ActiveUnder<EnemyLaser>(*ObjectPool::instance); }
