/*
 * Brings the game to a boss fight and gives tests a hold on it. The constructor goes through the
 * story, through a floor or through training, and ends with the boss as the only enemy in the
 * pool. The other methods work on that boss: they wait for its patterns, hurt it, move it to its
 * next phase or start a chosen pattern.
 */
#include "support/BossArena.h"

#include <stdexcept>

#include "enemies/EnemyBase.h"
#include "enemies/EnemyBulletPool.h"
#include "enemies/EnemyLaser.h"
#include "enemies/EnemyManager.h"
#include "platform/scene/Description.h"
#include "player/PlayerBase.h"
#include "support/Story.h"
#include "world/BGSetter.h"
#include "world/MapManager.h"

namespace {

// PatternsChosen asks the log for each number up to this one, so a pattern with a higher number
// would go uncounted.
constexpr int kHighestPattern = 51;

}  // namespace

BossArena::BossArena(int area, Visit visit, const GameOptions& options) : TestGame(options) {
  PassTitle();
  PlayerBase::Instance->Debug_Inbinsible = true;
  const Ref<Object> enemies = EnemyManager::Instance->EnemyPool;
  if (visit == Visit::Floor && area == MainManager::kLastArea) {
    Story::Arrive(*this, Story::kEveryGem);
    Await("the last boss", [&] { return enemies->ChildCount() > 0; });
  } else if (visit == Visit::Floor) {
    EnterFloor(area, MapManager::Instance->BossFloor);
  } else {
    MainManager::Instance->BossTrainingMode = true;
    MainManager::Instance->AreaCount = area;
    MapManager::Instance->BossTrainingSetup(area);
    BGSetter::Instance->ShowArea(area);
  }
  Await("the arena", [] { return !MapManager::Instance->isMapInstanting; });
  // The check also catches an empty pool, so front() below is sure to exist and to be the only
  // enemy.
  if (enemies->ChildCount() != 1) throw std::runtime_error("the boss is not alone in its arena");
  Boss = enemies->Children().front()->Require<EnemyBase>();
}

void BossArena::AwaitBattle() {
  Await("the first pattern", [this] { return PatternsChosen() > 0; });
}

bool BossArena::ArcherHits() {
  const float life = Boss->EnemyLife;
  // A hundred taps at 0.2 seconds bound the wait. Any change of life ends the loop, and the
  // comparison after it counts only a loss as a hit.
  for (int tap = 0; tap < 100 && Boss->EnemyLife == life; ++tap) {
    Tap();
    RunSeconds(0.2f);
  }
  return Boss->EnemyLife < life;
}

void BossArena::BreakGauge() {
  const int phase = Boss->NowPhase;
  Await("the gauge to break", [&] {
    // One point more than the life left, so 301 for a life of 300. The blow is repeated at each
    // check, until the phase moves on or the boss is destroyed.
    Boss->Damage({.DamagePopPos = Boss->Position(), .SetDamagePoint = Boss->EnemyLife + 1});
    return Boss->NowPhase > phase || Boss->isDestroy;
  });
}

void BossArena::StartPattern(int number) {
  if (Boss->bosstype == EnemyBase::BossType::Vozo) {
    Await("the phase opener to end", [this] { return !Boss->FixedInbisible; });
  }
  const std::string name = Concat("AttackPattern_", number);
  Boss->LaserALlElase(true);
  EnemyBulletPool::Instance->AllPooling(true);
  for (const auto& component : Boss->Self().Components()) {
    // The pattern is looked up by name, and the first component that has such a method is used.
    if (!component->Type().FindMethod(name)) continue;
    // This has to come before the call, or it would also stop the routines that the new pattern
    // starts.
    component->StopAllRoutines();
    component->Call(name);
    return;
  }
  throw std::runtime_error("the boss has no " + name);
}

int BossArena::PatternsChosen() const {
  int count = 0;
  for (int number = 0; number <= kHighestPattern; ++number) count += Logged(Concat("AttackPattern_", number));
  return count;
}

std::vector<Ref<EnemyLaser>> BossArena::Lasers() const {
  std::vector<Ref<EnemyLaser>> lasers;
  for (const Ref<Object> laser : Boss->LaserList) {
    // Entries of the list can be empty or switched off, and both are passed over.
    if (laser && laser->IsActive()) lasers.push_back(laser->Require<EnemyLaser>());
  }
  return lasers;
}
