/*
 * Watches the pool of enemies and, when it is empty, turns the floor from fight to reward. OnFrame
 * polls the child count while EnemyDestroyWait is set, and AllEnemyDestroyed then clears the
 * bullets, widens the camera, draws in the dropped pickups and opens the teleporter and the boxes.
 */
#include "enemies/EnemyManager.h"

#include "core/MainManager.h"
#include "core/ScreenEffectManager.h"
#include "core/ZoomCamera2D.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyBulletPool.h"
#include "platform/scene/Schema.h"
#include "player/DropGold_Energy.h"
#include "ui/AccsessUI.h"
#include "ui/MainUI.h"
#include "world/AccsessObject.h"
#include "world/ObjectRader.h"

void EnemyManager::Describe(Schema<EnemyManager>& schema) {
  schema.Field("EnemyPool", &EnemyManager::EnemyPool).Field("EnemyDestroyWait", &EnemyManager::EnemyDestroyWait);
}

void EnemyManager::OnCreate() { Instance.Claim(*this); }

void EnemyManager::OnFrame() {
  if (!EnemyDestroyWait) return;
  EnemyCount = EnemyPool->ChildCount();
  if (EnemyCount == 0) AllEnemyDestroyed();
}

void EnemyManager::AllEnemyElased() {
  EnemyBulletPool::Instance->AllPooling(true);
  // Off before the pool is emptied, or OnFrame would take the empty pool for a cleared floor and
  // hand out its rewards.
  EnemyDestroyWait = false;
  EnemyPool->DestroyChildren();
}

void EnemyManager::SubEnemyElased() {
  for (Object* child : EnemyPool->Children()) {
    const Ref<EnemyBase> enemy = child->Get<EnemyBase>();
    if (enemy && enemy->enemymode == EnemyBase::EnemyMode::Small) child->Destroy();
  }
}

void EnemyManager::AllEnemyDestroyed() {
  ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::Wide;
  ScreenEffectManager::Instance->ScreenEffect_Basic();
  EnemyBulletPool::Instance->AllPooling(true);
  AccsessUI::Instance->accsesspriority = AccsessUI::AccsessPriority::MapObject;
  MainUI::Instance->AUI_AllDestroy_Pop();
  ObjectRader::Instance->MakerSet(true);
  for (Object* pickup : Scene::Tagged("DropGoldEnergy")) pickup->Require<DropGold_Energy>()->HomingEnabled();
  if (Teleporter) Teleporter->BossTeleportActivate();
  // Ends the watch, since the pool may stay empty and the next frame would clear the floor again.
  EnemyDestroyWait = false;
  for (Object* box : MainManager::Instance->BoxPool->Children()) box->Require<AccsessObject>()->TreasureBoxOpen();
}
