// Where the browser's tests put the game to measure it. Unlike the probe, these change the game.

#include <emscripten.h>

#include "core/MainManager.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "player/PlayerBase.h"
#include "world/BGSetter.h"
#include "world/MapManager.h"

/// Opens a boss's training arena, with an archer who cannot be hurt. `area` is from 1.
extern "C" EMSCRIPTEN_KEEPALIVE void DrillBossTraining(int area) {
  PlayerBase::Instance->Debug_Inbinsible = true;
  MainManager::Instance->BossTrainingMode = true;
  MainManager::Instance->AreaCount = area;
  MapManager::Instance->BossTrainingSetup(area);
  BGSetter::Instance->ShowArea(area);
}

/// Keeps the boss of the arena from dying, and with `hurt` empties its gauge. Returns its phase, or 0 while there is
/// none yet.
extern "C" EMSCRIPTEN_KEEPALIVE int DrillHoldBoss(bool hurt) {
  const Ref<Object> enemies = EnemyManager::Instance->EnemyPool;
  if (MapManager::Instance->isMapInstanting || enemies->ChildCount() != 1) return 0;
  EnemyBase& boss = *enemies->Children().front()->Require<EnemyBase>();
  if (hurt) {
    boss.Damage({.DamagePopPos = boss.Position(), .SetDamagePoint = boss.EnemyLife + 1});
  } else {
    boss.EnemyLife = boss.EnemyLifeMax;
  }
  return boss.NowPhase;
}

namespace {

Routine UseAStaleReference() {
  co_await EndOfFrame();
  static_cast<void>(Ref<Object>()->Name);
}

}  // namespace

/// Starts a routine that meets a fault at the end of the frame, as a stale reference in play would.
extern "C" EMSCRIPTEN_KEEPALIVE void DrillFault() { MainManager::Instance->Start(UseAStaleReference()); }
