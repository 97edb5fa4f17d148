/*
 * Sorts the time, the hits and the toughness of small enemies into stages, named from the floor
 * and the boss phase. `Record` runs once a frame: it opens a stage when the name changes, then
 * adds the frame to the last one. `Print` lays the stages out as a table with their totals.
 */
#include "play/Report.h"

#include <iomanip>
#include <ostream>

#include "core/MainManager.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "platform/Concat.h"
#include "play/Outfit.h"
#include "player/PlayerBase.h"
#include "support/Windows.h"
#include "ui/GameOverWindow.h"

namespace {

constexpr int kNameWidth = 14;
constexpr int kColumnWidth = 9;

void ForEachEnemy(EnemyBase::EnemyMode mode, const auto& visit) {
  for (const Object* object : EnemyManager::Instance->EnemyPool->Children()) {
    const Ref<EnemyBase> enemy = object->Get<EnemyBase>();
    if (enemy && enemy->enemymode == mode) visit(*enemy);
  }
}

std::string StageName(bool isThrown) {
  const MainManager& run = *MainManager::Instance;
  if (run.FloorCount == 0 && !run.BossTrainingMode) return "base";

  std::string part;
  ForEachEnemy(EnemyBase::EnemyMode::Boss,
               [&](const EnemyBase& boss) { part = boss.isDestroy ? " won" : Concat(" phase ", boss.NowPhase); });
  return Concat(run.AreaCount, "-", run.FloorCount, isThrown ? " thrown" : part);
}

void CountShots(Report::Stage& stage) {
  ForEachEnemy(EnemyBase::EnemyMode::Small, [&](const EnemyBase& enemy) {
    // 100 life at 32 damage is 3.125, so 4 shots. At least 1 damage is assumed, because a bow can
    // have none and would divide by zero.
    const int shots = static_cast<int>(std::ceil(enemy.EnemyLifeMax / std::max(1.0f, Outfit::RapidShot().Damage)));
    // No `MostShots` yet means that this is the first enemy.
    stage.FewestShots = stage.MostShots == 0 ? shots : std::min(stage.FewestShots, shots);
    stage.MostShots = std::max(stage.MostShots, shots);
  });
}

void PrintRow(std::ostream& out, std::string_view name, const auto&... columns) {
  out << std::left << std::setw(kNameWidth) << name << std::right << std::fixed << std::setprecision(1);
  ((out << std::setw(kColumnWidth) << columns), ...) << '\n';
}

}  // namespace

void Report::Record(bool isThrown) {
  const PlayerBase& player = *PlayerBase::Instance;

  // The counters move on before the cards are shown. What happens while she has no control goes to the stage before.
  if (All.empty() || (player.b_controll_enabled && !Windows::IsShown(Windows::kLeftCard))) {
    std::string name = StageName(isThrown);
    // Once the boss object is gone, the name is plain "2-7" again. After "2-7 phase 3" that
    // becomes "2-7 won", and in later frames the check below lets "2-7" pass as the same stage.
    const bool isAfterBoss = !All.empty() && All.back().Name.starts_with(name + " phase");
    if (isAfterBoss) name += " won";
    if (All.empty() || (All.back().Name != name && All.back().Name != name + " won")) {
      CountShots(All.emplace_back(Stage{.Name = name}));
    }
  }

  // The first call always adds a stage, so there is one here.
  Stage& stage = All.back();
  stage.Seconds += Time::RealDelta();
  if (player.b_controll_enabled && EnemyManager::Instance->EnemyPool->ChildCount() > 0) {
    stage.FightSeconds += Time::RealDelta();
  }

  // The counter starts again with each run.
  const int hits = GameOverWindow::Instance->Count_DamageTaken;
  // From 5 to 7 gives 2 new hits; a counter that falls from 7 to 0 gives none.
  const int newHits = std::max(0, hits - std::exchange(HitsCounted, hits));
  stage.Hits += newHits;
  if (player.Debug_Inbinsible) stage.FatalHits += newHits;
}

void Report::Print(std::ostream& out) const {
  PrintRow(out, "stage", "seconds", "fighting", "hits", "fatal", "shots");
  Stage total;
  for (const Stage& stage : All) {
    const std::string shots = stage.MostShots > 0 ? Concat(stage.FewestShots, "-", stage.MostShots) : "";
    PrintRow(out, stage.Name, stage.Seconds, stage.FightSeconds, stage.Hits, stage.FatalHits, shots);
    total.Seconds += stage.Seconds;
    total.FightSeconds += stage.FightSeconds;
    total.Hits += stage.Hits;
    total.FatalHits += stage.FatalHits;
  }
  // Ranges of shots have no meaningful sum, so that column is left out.
  PrintRow(out, "total", total.Seconds, total.FightSeconds, total.Hits, total.FatalHits);
  out << "Game time: " << total.Seconds / 60 << " minutes\n";
}
