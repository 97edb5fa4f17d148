/*
 * Fights the area bosses in a simulated arena, from their intros to what their falls leave behind.
 * Shared tests run over a table of bosses; others cover faults, the choice of patterns and single
 * bosses. A test builds a BossArena for a floor or training visit, usually waits for the battle to
 * begin, then starts patterns or breaks gauges and watches the lasers, bullets, log and faults.
 * Gauges must be broken in turn, since a boss moves to its next phase, or to its fall, with each
 * one.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/SceneChangeEffect.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyBulletPool.h"
#include "enemies/EnemyLaser.h"
#include "enemies/EnemyManager.h"
#include "enemies/bosses/area1/Area1Boss.h"
#include "enemies/bosses/area2/Area2Boss.h"
#include "enemies/bosses/area3/Area3Boss.h"
#include "enemies/bosses/area4/Area4Boss.h"
#include "enemies/bosses/area5/Area5Boss.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/UiRect.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "support/BossArena.h"
#include "support/Windows.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"
#include "world/AccsessObject.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Visit = BossArena::Visit;

struct BossCase {
  int Area;
  int Phases;
};

// Phases is the number of gauges to break. Area 5 is left out: its fall, tested further down,
// leaves the boss in place and drops a single item, which the shared checks would reject.
constexpr BossCase kBosses[] = {
    {.Area = 1, .Phases = 2},
    {.Area = 2, .Phases = 3},
    {.Area = 3, .Phases = 4},
    {.Area = 4, .Phases = 5},
};

int BulletsInFlight() { return EnemyBulletPool::Instance->BulletCount; }
Ref<Object> Gauge() { return TestGame::At("BossGage/BossLifeGageRoot"); }

// Inactive stocks stay among the children, so the active ones are counted. They stand for the
// gauges still to come: a boss of three phases shows 2, 1 and 0.
int StocksShown() {
  const auto& stocks = Gauge()->Require("StockRoot")->Children();
  return std::count_if(stocks.begin(), stocks.end(), [](const Object* stock) { return stock->IsActive(); });
}

// Returns as soon as the killing hit is registered. The fall has yet to play, so the boss and its
// parts still exist and a test can tamper with them.
void Defeat(BossArena& arena) {
  while (!arena.Boss->isDestroy) arena.BreakGauge();
}

class EveryBoss : public testing::TestWithParam<BossCase> {};

TEST_P(EveryBoss, IsFoughtOnItsFloorFromTheIntroToTheSpoils) {
  const auto [area, phases] = GetParam();
  BossArena arena(area, Visit::Floor);
  // Fetched now because the boss that holds it is gone by the time the way on is checked.
  const Ref<AccsessObject> teleporter = arena.Boss->BossTeleporter;
  arena.RunSeconds(1);
  EXPECT_FALSE(TestGame::HasControl());
  EXPECT_TRUE(teleporter->UsedObject);

  arena.AwaitBattle();
  EXPECT_TRUE(TestGame::HasControl());
  EXPECT_EQ(ConfigHolder::Instance->BossEncounted, area);

  for (int phase = 1; phase <= phases; ++phase) {
    SCOPED_TRACE(phase);
    EXPECT_EQ(StocksShown(), phases - phase);
    EXPECT_TRUE(arena.ArcherHits());
    EXPECT_TRUE(Camera::Main()->View().Contains(arena.Boss->Require("PartsRoot/Center")->Position()));
    // The bar is 800 high at full life and shrinks in proportion, so half the life leaves 400. The
    // hit above comes first, so that the bar is read after damage.
    EXPECT_FLOAT_EQ(Gauge()->Require<UiRect>("MainGage")->Size.Y,
                    800 * arena.Boss->EnemyLife / arena.Boss->EnemyLifeMax);
    arena.BreakGauge();
  }
  EXPECT_FALSE(TestGame::HasControl());
  EXPECT_FALSE(Gauge()->IsActive());

  ASSERT_TRUE(arena.RunUntil([&] { return !arena.Boss; }));
  // The boss of an area gives that area's gemstone and no other: area 3 must leave {0, 0, 1, 0}.
  std::array<int, 4> gems{};
  gems[area - 1] = 1;
  EXPECT_EQ(MainManager::Instance->Gems(), gems);
  EXPECT_THAT(MainManager::Instance->DropItemPool->ChildCount(), testing::AnyOf(10, 11));
  // Grows by five with each area: 50 pickups in area 1, 65 in area 4.
  EXPECT_EQ(Scene::Tagged("DropGoldEnergy").size(), area * 5 + 10 + 35u);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(TestGame::HasControl());
  EXPECT_FALSE(teleporter->UsedObject);
  arena.RunSeconds(5);
  EXPECT_THAT(arena.Faults, IsEmpty());
}

TEST_P(EveryBoss, BeatenInTrainingLeadsToTheResultsAndGivesNothing) {
  BossArena arena(GetParam().Area, Visit::Training);
  arena.AwaitBattle();
  Defeat(arena);
  // Two for each boss in the table, however many phases it has, so this does not count broken
  // gauges.
  EXPECT_EQ(arena.Logged("DestroyReset"), 2);

  // Time must stand still once the scene change waits; the results window comes after that.
  ASSERT_TRUE(arena.RunUntil([] { return SceneChangeEffect::Instance->EffectWaiting; }));
  EXPECT_TRUE(Time::IsStopped());
  ASSERT_TRUE(arena.RunUntil([] { return GameOverWindow::Instance->WindowElaseWaiting; }));
  EXPECT_FALSE(MainManager::Instance->HoldsAnyGem());
  EXPECT_EQ(MainManager::Instance->DropItemPool->ChildCount(), 0);
  arena.RunSeconds(3);
  // Closing the window is what leads back: control, normal time and the end of training mode are
  // checked only afterwards.
  GameOverWindow::Instance->WindowCloseStart();

  ASSERT_TRUE(arena.RunUntil(TestGame::HasControl));
  EXPECT_FALSE(arena.Boss);
  EXPECT_FALSE(MainManager::Instance->BossTrainingMode);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(arena.Faults, IsEmpty());
}

TEST_P(EveryBoss, HoldsStillInAPauseAndLeavesNothingBehindABrokenGauge) {
  BossArena arena(GetParam().Area, Visit::Floor);
  arena.AwaitBattle();
  // Goes round once per phase. The last broken gauge is the killing one, so the check for
  // leftovers covers the fall as well.
  while (!arena.Boss->isDestroy) {
    SCOPED_TRACE(arena.Boss->NowPhase);
    arena.RunSeconds(5);
    // Waits for a laser and a bullet at once, so that the pause is tested on both.
    ASSERT_TRUE(arena.RunUntil([&] { return !arena.Lasers().empty() && BulletsInFlight() > 0; }, 300));

    // Gathers values that would change if something ignored the pause: counts, a laser's place and
    // status, and the number of patterns chosen. It reads the first laser, so there must be one.
    const auto state = [&] {
      const Ref<EnemyLaser> laser = arena.Lasers().at(0);
      return std::tuple(BulletsInFlight(), arena.Lasers().size(), laser->Position(), laser->laserstatus,
                        arena.PatternsChosen());
    };
    Time::SetScale(0);
    // One step passes at zero scale before the snapshot, so that a change still finishing in that
    // step is not taken for movement during the pause.
    arena.Run();
    const auto paused = state();
    arena.RunSeconds(15);
    EXPECT_EQ(state(), paused);
    Time::SetScale(1);

    // Every opener waits a second before it fires: whatever shows sooner is left from the old pattern.
    arena.BreakGauge();
    EXPECT_FALSE(arena.RunUntil([&] { return BulletsInFlight() > 0 || !arena.Lasers().empty(); }, 0.9f));
  }
}

INSTANTIATE_TEST_SUITE_P(Areas, EveryBoss, testing::ValuesIn(kBosses),
                         [](const auto& row) { return Concat("Area", row.param.Area); });

TEST(BossLifecycle, TheTrialGivesNoGemstone) {
  BossArena arena(1, Visit::Floor, {.Mode = MainManager::BuildMode::Trial});
  arena.AwaitBattle();
  Defeat(arena);
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.Boss; }));
  EXPECT_FALSE(MainManager::Instance->HoldsAnyGem());
}

TEST(BossLifecycle, MeetingAnEarlierBossAgainForgetsNoLaterOne) {
  // The save already names boss 3, so meeting boss 1 must not lower the record.
  BossArena arena(1, Visit::Floor, {.Saved = {{"BossEncounted", 3}}});
  arena.AwaitBattle();
  EXPECT_EQ(ConfigHolder::Instance->BossEncounted, 3);
}

TEST(BossLifecycle, TheTestStartSkipsTheIntroAndItsMessages) {
  BossArena arena(1, Visit::Floor);
  // The intro that is already running is stopped first, and the test flag is set before the start
  // routine is called again. In another order the normal intro could still take control or show
  // the gauge.
  arena.Boss->StopAllRoutines();
  arena.Boss->BossTestMode = true;
  arena.Boss->Call("BossStartWaiting");
  arena.Run();
  EXPECT_FALSE(arena.RunUntil([] { return !TestGame::HasControl() || Gauge()->IsActive(); }, 15));
  // Both numbers must be zero, so their sum is enough: no intro motion was logged and no pattern
  // was chosen.
  EXPECT_EQ(arena.Logged("WaitMotion1") + arena.PatternsChosen(), 0);
}

/// In a player's game a fault ends only the routine that meets it: an entrance cut short goes straight into the fight,
/// and the archer is the player's again. The gauge pops in during every intro, and the boss's parts are put away as its
/// spoils burst out.
TEST(BossLifecycle, AFaultInTheIntroStartsTheFightAndOneInTheDefeatGivesControlBack) {
  // Routine is the name that the fault report must carry, which shows that the fault struck the
  // intended routine.
  struct Case {
    int Area;
    bool InTheDefeat;
    std::string_view Routine;
  };
  for (const auto [area, inTheDefeat, routine] :
       {Case{1, false, "BossStartWaiting"}, Case{5, false, "LastSet"}, Case{1, true, "BossDestroy"}}) {
    SCOPED_TRACE(Concat("area ", area, inTheDefeat ? ", defeat" : ", intro"));
    BossArena arena(area, Visit::Floor, {.ContainsFaults = true});
    Ref<AccsessObject> teleporter;
    // The part is removed at a moment when the routine still needs it. For a defeat that is after
    // the killing hit, with the teleporter fetched beforehand; for an intro it is before the gauge
    // pops in.
    if (inTheDefeat) {
      arena.AwaitBattle();
      teleporter = arena.Boss->BossTeleporter;
      Defeat(arena);
      arena.Boss->Require("PartsRoot")->Destroy();
    } else {
      Gauge()->Require("MainGage")->Destroy();
    }
    EXPECT_TRUE(arena.RunUntil([] { return TestGame::HasControl() && !Time::IsStopped(); }, 60));
    EXPECT_EQ(Time::Scale(), 1);
    // The counters must be visible again, since a routine cut short could leave them faded out.
    EXPECT_GT(MainUI::Instance->MainCanvasGroup->Alpha, 0);
    EXPECT_THAT(arena.Faults, testing::Contains(testing::HasSubstr(Concat("(EnemyBase, ", routine, "), which ended"))));
    // After a fall, the way on is open, so that the run goes on; after an entrance, the fight begins.
    EXPECT_EQ((inTheDefeat ? teleporter : arena.Boss->BossTeleporter)->UsedObject, !inTheDefeat);
    if (!inTheDefeat) {
      EXPECT_TRUE(arena.RunUntil([&] { return arena.PatternsChosen() > 0; }, 10));
    }
  }
}

/// A fault in a boss's fall still pays what the fall owes, once: a floor boss's gemstone, spoils and way on, with the
/// boss gone so that the floor is clear; the last boss's Oblivex, with her fight over; a training's results, and the
/// base after them, or the base at once if the results fail too.
TEST(BossLifecycle, AFaultInTheFallStillPaysWhatItOwes) {
  // AfterTheBlast says whether the boss loses a part after the killing hit or just before it.
  // NoResults also breaks the results window, so that the fallback itself fails.
  struct Case {
    int Area;
    Visit Where;
    bool AfterTheBlast;
    bool NoResults = false;
  };
  for (const auto [area, where, afterTheBlast, noResults] :
       {Case{1, Visit::Floor, true}, Case{5, Visit::Floor, false}, Case{1, Visit::Training, false},
        Case{1, Visit::Training, false, true}}) {
    SCOPED_TRACE(Concat("area ", area, where == Visit::Training ? ", training" : "", noResults ? ", no results" : ""));
    BossArena arena(area, where, {.ContainsFaults = true});
    const Ref<AccsessObject> teleporter = arena.Boss->BossTeleporter;
    arena.AwaitBattle();
    // Without its title the results window meets a fault of its own when it opens.
    if (noResults) TestGame::At("GameOverWindow/GameOverWindow/Title")->Destroy();
    // The loop in the second branch stops with the last gauge still standing. The part is then
    // removed, and one more broken gauge kills the boss, so the fall starts without it.
    if (afterTheBlast) {
      Defeat(arena);
      arena.Boss->Require("PartsRoot")->Destroy();
    } else {
      while (arena.Boss->BossLifeGage > 0) arena.BreakGauge();
      // The parts that the fall shatters or puts away are gone by the killing hit.
      arena.Boss->Require(area == 5 ? "Vozo/Shield" : "PartsRoot")->Destroy();
      arena.BreakGauge();
    }
    // Both branches must end with the killing hit made, or the waits below would be watching a
    // fight instead of a fall.
    ASSERT_TRUE(arena.Boss->isDestroy);
    const Object& drops = *MainManager::Instance->DropItemPool;
    // With no window to close, the game must return to the base by itself within ten seconds.
    if (noResults) {
      ASSERT_TRUE(
          arena.RunUntil([] { return !MainManager::Instance->BossTrainingMode && TestGame::HasControl(); }, 10));
      EXPECT_FALSE(Time::IsStopped());
      EXPECT_FALSE(arena.Boss);
      EXPECT_THAT(arena.Faults, testing::Contains(testing::HasSubstr("(GameOverWindow, a routine), which ended")));
      continue;
    }
    // The results must open despite the fault, and closing them must lead back as after an
    // ordinary training.
    if (where == Visit::Training) {
      ASSERT_TRUE(arena.RunUntil([] { return GameOverWindow::Instance->WindowElaseWaiting; }, 10));
      EXPECT_EQ(Windows::TextAt("GameOverWindow/GameOverWindow/Title").Text, "Training\nClear");
      arena.RunSeconds(3);
      GameOverWindow::Instance->WindowCloseStart();
      ASSERT_TRUE(
          arena.RunUntil([] { return !MainManager::Instance->BossTrainingMode && TestGame::HasControl(); }, 10));
      EXPECT_FALSE(Time::IsStopped());
      EXPECT_FALSE(arena.Boss);
      continue;
    }
    ASSERT_TRUE(arena.RunUntil([] { return TestGame::HasControl() && !Time::IsStopped(); }, 10));
    // Counted before the next five seconds, during which pickups may be collected or vanish.
    const size_t pickups = Scene::Tagged("DropGoldEnergy").size();
    arena.RunSeconds(5);
    EXPECT_THAT(arena.Faults, testing::Contains(testing::HasSubstr("(EnemyBase, BossDestroy), which ended")));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(MainUI::Instance->MainCanvasGroup->Alpha, 0);
    EXPECT_FALSE(Gauge()->IsActive());
    // The last boss stays in the scene after her fall, so her silence is checked by watching for
    // 20 seconds.
    if (area == 5) {
      ASSERT_EQ(drops.ChildCount(), 1);
      EXPECT_TRUE(drops.Children().front()->Require<WeaponMods>()->IsOblivex());
      EXPECT_TRUE(arena.Boss);
      // Nothing more flies at the archer, whom a death here would cost the run.
      const int chosen = arena.PatternsChosen();
      EXPECT_FALSE(arena.RunUntil([&] { return BulletsInFlight() > 0 || !arena.Lasers().empty(); }, 20));
      EXPECT_EQ(arena.PatternsChosen(), chosen);
      continue;
    }
    // Only the floor case of area 1 comes this far, hence the yellow gemstone; the others have
    // already continued.
    EXPECT_EQ(MainManager::Instance->YellowGem, 1);
    EXPECT_THAT(drops.ChildCount(), testing::AnyOf(10, 11));
    EXPECT_EQ(pickups, area * 5 + 10 + 35u);
    EXPECT_FALSE(arena.Boss);
    EXPECT_FALSE(teleporter->UsedObject);
  }
}

/// Each thing that a floor boss's fall pays is paid on its own: a teleporter that breaks as the fall opens it keeps
/// nothing after it from the player, whether the fall comes to its own end or a fault in the blast has cut it short.
TEST(BossLifecycle, AFaultInWhatTheFallPaysKeepsNothingAfterItFromThePlayer) {
  for (const bool cutShort : {false, true}) {
    SCOPED_TRACE(cutShort ? "cut short in the blast" : "at the fall's end");
    BossArena arena(1, Visit::Floor, {.ContainsFaults = true});
    const Ref<AccsessObject> teleporter = arena.Boss->BossTeleporter;
    arena.AwaitBattle();
    // Breaks the teleporter's opening. The gemstone, the spoils and the return of control must not
    // depend on it.
    teleporter->Require("Particle")->Destroy();
    Defeat(arena);
    // Adds a second fault, in the blast, so that the payment runs after a routine that was cut
    // short.
    if (cutShort) arena.Boss->Require("PartsRoot")->Destroy();

    ASSERT_TRUE(arena.RunUntil([&] { return !arena.Boss; }, 10));
    EXPECT_EQ(Scene::Tagged("DropGoldEnergy").size(), 1 * 5 + 10 + 35u);
    arena.RunSeconds(1);
    EXPECT_TRUE(TestGame::HasControl());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(MainUI::Instance->MainCanvasGroup->Alpha, 0);
    EXPECT_EQ(MainManager::Instance->YellowGem, 1);
    EXPECT_THAT(MainManager::Instance->DropItemPool->ChildCount(), testing::AnyOf(10, 11));
    // The way on must be open even though the teleporter's effect is missing.
    EXPECT_FALSE(teleporter->UsedObject);
    EXPECT_THAT(arena.Faults, testing::Contains(testing::HasSubstr("(EnemyBase, what its fall pays), which ended")));
    // The payment's fault is reported under its own name. The fall's routine may appear among the
    // faults only when it was cut short, and then once; otherwise it must have run to its end.
    EXPECT_EQ(std::ranges::count_if(arena.Faults,
                                    [](const std::string& fault) {
                                      return fault.find("(EnemyBase, BossDestroy), which ended") != std::string::npos;
                                    }),
              cutShort ? 1 : 0);
  }
}

/// The next patterns that a boss chooses.
std::vector<int> WatchPatterns(BossArena& arena, size_t count) {
  std::vector<int> patterns;
  std::array<int, 8> seen{};
  // Notes how often each pattern has been logged so far, so that earlier ones are not counted.
  // Numbers 0 to 7 are watched; a pattern beyond them would go unseen.
  for (int number = 0; number < 8; ++number) seen[number] = arena.Logged(Concat("AttackPattern_", number));
  // Allows 15 seconds for each pattern, so seven of them get 105.
  const bool done = arena.RunUntil(
      [&] {
        for (int number = 0; number < 8; ++number) {
          const int logged = arena.Logged(Concat("AttackPattern_", number));
          // Stores the new count and compares the old one with it in a single step, so that one
          // log entry adds its number once.
          if (std::exchange(seen[number], logged) != logged) patterns.push_back(number);
        }
        return patterns.size() == count;
      },
      15.0f * count);
  EXPECT_TRUE(done);
  return patterns;
}

TEST(PatternBag, PlaysEachPatternOnceAndBeginsEveryFillingWithTheFirst) {
  BossArena arena(1, Visit::Floor);
  // One filling holds the six patterns 0, 1, 2, 3, 5 and 6, so the seventh choice opens the next
  // filling and must be 0 again. The five in between may come in any order.
  std::vector<int> patterns = WatchPatterns(arena, 7);
  ASSERT_EQ(patterns.size(), 7u);
  EXPECT_EQ(patterns.front(), 0);
  EXPECT_EQ(patterns.back(), 0);
  EXPECT_THAT(std::vector(patterns.begin() + 1, patterns.end() - 1), testing::UnorderedElementsAre(1, 2, 3, 5, 6));

  // Pattern 4 opens the second phase and is logged before the watch begins, so the six that follow
  // are a full filling without it.
  arena.BreakGauge();
  EXPECT_EQ(arena.Logged("AttackPattern_4"), 1);
  EXPECT_THAT(WatchPatterns(arena, 6), testing::UnorderedElementsAre(0, 1, 2, 3, 5, 6));
}

TEST(PatternBag, InTestModeRepeatsOnePatternAfterTheOpener) {
  BossArena arena(2, Visit::Floor);
  BossFight& fight = arena.Boss->Require<Area2Boss>()->Fight;
  // Set before the battle, so that the mode holds from the first choice. The opener 0 still plays
  // before the repeated 6.
  fight.TestAttackMode = true;
  fight.TestAttackPattern = 6;
  EXPECT_THAT(WatchPatterns(arena, 3), ElementsAre(0, 6, 6));
}

TEST(PatternBag, WithNothingToStartLeavesTheBossIdle) {
  BossArena arena(1, Visit::Floor);
  arena.AwaitBattle();
  arena.BreakGauge();
  const int chosen = arena.PatternsChosen();
  // This boss has two phases and is already in its second. Sending the change by hand takes it to
  // a third, for which it has no patterns.
  arena.Boss->Self().Send("PhaseChange");
  arena.RunSeconds(15);
  EXPECT_EQ(arena.PatternsChosen(), chosen);
  EXPECT_EQ(arena.Logged("The boss has no pattern to start in phase 3"), 1);
}

// Tries the five boss types in turn. The last is used without a check, so the arena must hold one
// of them. The reference points into the boss and must not be kept after it is gone.
BossFight& FightOf(const BossArena& arena) {
  const Object& boss = arena.Boss->Self();
  if (const Ref<Area1Boss> area1 = boss.Get<Area1Boss>()) return area1->Fight;
  if (const Ref<Area2Boss> area2 = boss.Get<Area2Boss>()) return area2->Fight;
  if (const Ref<Area3Boss> area3 = boss.Get<Area3Boss>()) return area3->Fight;
  if (const Ref<Area4Boss> area4 = boss.Get<Area4Boss>()) return area4->Fight;
  return boss.Get<Area5Boss>()->Fight;
}

TEST(PatternBag, EveryPatternEndsTheSideRoutinesButTheClocksWhichFireUntilThePhaseEnds) {
  // Ends tells whether starting the pattern must switch SubPattern off. Area 4 is the exception,
  // where the flag survives.
  struct ResetCase {
    int Area;
    int Pattern;
    bool Ends;
  };
  for (const auto& [area, pattern, ends] : {ResetCase{1, 0, true}, ResetCase{2, 0, true}, ResetCase{3, 0, true},
                                            ResetCase{4, 0, false}, ResetCase{5, 11, true}}) {
    SCOPED_TRACE(area);
    BossArena arena(area, Visit::Training);
    arena.AwaitBattle();
    BossFight& fight = FightOf(arena);
    // Raised by hand, as though a side routine were running, so that the result depends on the
    // pattern's start alone.
    fight.SubPattern = true;
    arena.StartPattern(pattern);
    EXPECT_EQ(fight.SubPattern, !ends);
  }
}

TEST(Area1Boss, HatchesNoMoreWhileAHatchlingLives) {
  BossArena arena(1, Visit::Floor);
  arena.AwaitBattle();
  // The first round hatches three. The second must add none while they live; without that limit
  // the pool would hold six.
  for (int round = 0; round < 2; ++round) {
    arena.StartPattern(5);
    arena.RunSeconds(5);
    EXPECT_EQ(EnemyManager::Instance->EnemyPool->ChildCount(), 3);
  }
}

TEST(Area2Boss, CarriesItsBeamsInAndLeavesRoomBetweenThem) {
  BossArena arena(2, Visit::Floor);
  arena.AwaitBattle();
  arena.StartPattern(4);
  arena.RunSeconds(8);
  ASSERT_EQ(arena.Lasers().size(), 8u);
  // No beam may stand within 0.3 of the middle, which keeps a lane 0.6 wide free. The upper bound
  // shows that the beams have arrived from outside.
  for (const Ref<EnemyLaser> laser : arena.Lasers()) {
    EXPECT_THAT(std::abs(laser->Position().X), testing::AllOf(testing::Gt(0.3f), testing::Lt(0.8f)));
  }
}

TEST(Area2Boss, ArmsItsRedTurretsOneByOneAndFiresThemAllTogether) {
  BossArena arena(2, Visit::Floor);
  arena.AwaitBattle();
  arena.StartPattern(2);
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.Lasers().empty(); }));
  // Taken in the step where the first laser appears; the firing times below are measured from it.
  const uint64_t armed = Clock::Current().Frame;

  // Keeps the first frame in which each laser was seen shooting: try_emplace ignores the later
  // ones. The addresses serve as keys and are not followed.
  std::map<const EnemyLaser*, uint64_t> fired;
  // The limit of 300 frames ends the loop if a turret never fires, and the size check below then
  // reports it.
  while (fired.size() < 8 && Clock::Current().Frame < armed + 300) {
    arena.Run();
    for (const Ref<EnemyLaser> laser : arena.Lasers()) {
      if (laser->laserstatus == EnemyLaser::LaserStatus::Shooting) fired.try_emplace(&*laser, Clock::Current().Frame);
    }
  }
  ASSERT_EQ(fired.size(), 8u);
  // At 60 frames a second, 270 frames are four and a half seconds. The same frame for all eight
  // shows that they fire together although they were armed one by one.
  for (const auto& [laser, frame] : fired) EXPECT_EQ(frame, armed + 270);
}

TEST(Area4Boss, SweepsEachSetOfSpokesForThreeSecondsToTheFrame) {
  BossArena arena(4, Visit::Training);
  arena.AwaitBattle();
  arena.StartPattern(4);
  // Each sweep fires its own spokes as the last one's fade.
  std::vector<uint64_t> fired;
  // Remembers the step before, so that a new set of spokes is noted once, when aiming begins, and
  // not in each frame that it lasts. Two sets count separately only if no laser aims for at least
  // one frame between them.
  bool aiming = false;
  for (int frame = 0; frame < 1200 && fired.size() < 4; ++frame) {
    arena.Run();
    const bool aimingNow = std::ranges::any_of(arena.Lasers(), [](const Ref<EnemyLaser>& laser) {
      return laser->laserstatus == EnemyLaser::LaserStatus::ShotWait;
    });
    if (aimingNow && !aiming) fired.push_back(Clock::Current().Frame);
    aiming = aimingNow;
  }
  // Four starts give three full sweeps; 180 frames are three seconds.
  ASSERT_EQ(fired.size(), 4u);
  const std::vector<uint64_t> sweeps{fired[1] - fired[0], fired[2] - fired[1], fired[3] - fired[2]};
  EXPECT_THAT(sweeps, ElementsAre(180, 180, 180));
}

TEST(Area4Boss, OpensAndClosesItsRingLosesItsWallAndThenTheRing) {
  // The spins are in degrees per frame: a RingSpin of 0.3 turns the ring by 30 degrees in the 100
  // frames measured below.
  struct Stance {
    float Radius;
    float RingSpin;
    float CentreSpin;
    bool Walled = false;
  };
  // One row for each of the first four phases. The fifth has none: it is checked after the loop,
  // when the ring has gone.
  constexpr Stance kPhases[] = {{3, 0.3f, 0, true}, {0.9f, 0.3f, -0.3f}, {3, -0.3f, 0}, {0.9f, -0.3f, 0.15f}};

  BossArena arena(4, Visit::Floor);
  const Ref<Area4Boss> boss = arena.Boss->Require<Area4Boss>();
  // The first part is the centre and the last one stands on the ring, so following that one shows
  // the ring's radius and spin.
  const Ref<Object> centre = boss->BossParts.front();
  const Ref<Object> hour = boss->BossParts.back();
  arena.AwaitBattle();
  for (const Stance& stance : kPhases) {
    SCOPED_TRACE(arena.Boss->NowPhase);
    // Gives the ring time to reach its new radius before it is measured.
    arena.RunSeconds(10);
    const Vec2 hourWas = hour->Position();
    const float centreWas = centre->Angle();
    arena.Run(100);
    EXPECT_NEAR(hour->Position().Length(), stance.Radius, 0.001f);
    // Turns the old position about the world's origin, which is also the point that the radius is
    // measured from.
    EXPECT_LT(Distance(hour->Position(), Rotated(hourWas, 100 * stance.RingSpin)), 0.01f);
    EXPECT_NEAR(centre->Angle() - centreWas, 100 * stance.CentreSpin, 0.01f);
    // The line crosses the middle of the room, so it meets the ground layer only while the wall
    // stands there, in the first phase.
    EXPECT_EQ(Physics::LineCast({-1, 0}, {1, 0}, LayerMask::Named("Ground")).has_value(), stance.Walled);
    EXPECT_TRUE(hour->IsActive());
    arena.BreakGauge();
  }
  EXPECT_FALSE(hour->IsActive());
  EXPECT_EQ(centre->Angle(), 0);
}

TEST(Area3Boss, ItsHuntingLasersHitInTheOpenButNotInCover) {
  // The lasers follow her until they fire, so cover is the only answer to them.
  for (const auto& [place, hit] : {std::pair(Vec2{0, -2.9f}, true), std::pair(Vec2{1.08f, -0.65f}, false)}) {
    BossArena arena(3, Visit::Floor);
    arena.AwaitBattle();
    PlayerBase& archer = *PlayerBase::Instance;
    const int life = archer.PlayerLife;
    arena.StartPattern(3);
    ASSERT_TRUE(arena.RunUntil([&] { return !arena.Lasers().empty(); }));

    // The side is known only once the lasers have appeared, so she is moved after that. If they
    // come from the right, the place is mirrored.
    const bool fromLeft = arena.Lasers().front()->Position().X < 0;
    archer.Self().SetPosition({fromLeft ? place.X : -place.X, place.Y});
    // Switched off only now, so that nothing before her move can cost life and be taken for a
    // laser's hit.
    archer.Debug_Inbinsible = false;
    arena.RunSeconds(6);
    EXPECT_EQ(archer.PlayerLife < life, hit);
  }
}

TEST(Area3Boss, TradesItsBlocksForWallsThatCloseAndPunishWhoeverIsOutside) {
  BossArena arena(3, Visit::Floor);
  // Adds two truth values, so the answer is the number of blocks standing, 0 to 2.
  const auto blocks = [] {
    return TestGame::At("MapManager/InstantMap/GimickBlock1")->IsActive() +
           TestGame::At("MapManager/InstantMap/GimickBlock2")->IsActive();
  };
  // Puts her back in each frame, since she would otherwise fall or be pushed from the place under
  // test. The heights are read once, at the end.
  const auto laserHeights = [&](Vec2 archer, float seconds) {
    for (int frame = 0; frame < seconds / Clock::kStep; ++frame) {
      PlayerBase::Instance->Self().SetPosition(archer);
      arena.Run();
    }
    std::vector<float> heights;
    for (const Ref<EnemyLaser> laser : arena.Lasers()) heights.push_back(laser->Position().Y);
    return heights;
  };
  const auto wallAt = [](float height) { return testing::FloatNear(height, 0.01f); };
  // The walls themselves put two lasers on each side of the middle, so more than two on a side
  // means that others have joined them. With her at 2.5, above the upper wall, the upper side must
  // exceed two and the lower must not.
  const auto punishesAboveAndBelow = [&](Vec2 archer) {
    const std::vector<float> heights = laserHeights(archer, 2);
    const auto above = std::count_if(heights.begin(), heights.end(), [](float y) { return y > 0; });
    return std::pair(above > 2, std::ssize(heights) - above > 2);
  };

  arena.AwaitBattle();
  EXPECT_EQ(blocks(), 2);
  arena.BreakGauge();
  EXPECT_EQ(blocks(), 0);
  // After 33 seconds the walls have closed to heights 2 and -2, with two lasers in each. She waits
  // between them, so no others may appear.
  EXPECT_THAT(laserHeights({2, 0}, 33), testing::UnorderedElementsAre(wallAt(2), wallAt(2), wallAt(-2), wallAt(-2)));
  EXPECT_EQ(punishesAboveAndBelow({2, 2.5f}), std::pair(true, false));
  EXPECT_EQ(punishesAboveAndBelow({2, -2.5f}), std::pair(false, true));

  arena.BreakGauge();
  EXPECT_EQ(blocks(), 2);
  // The return of the blocks in the third phase comes with pattern 4 as its opener. The fourth
  // phase takes them away again.
  EXPECT_EQ(arena.Logged("AttackPattern_4"), 1);
  arena.BreakGauge();
  EXPECT_EQ(blocks(), 0);
}

/// How high a part's pictures reach in the world, their transparent edges and the icons of its debuffs left out.
float TopOf(const Object& part) {
  // The lowest possible start, so that a part that is hidden or has no picture never wins a
  // comparison.
  float top = -std::numeric_limits<float>::infinity();
  if (!part.IsActive() || part.Name == "EnemyUI") return top;
  if (const Ref<SpriteRenderer> renderer = part.Get<SpriteRenderer>(); renderer && renderer->Picture) {
    const Sprite& sprite = *renderer->Picture;
    // The picture's size in world units. The painted area and the pivot are fractions of it, so
    // their difference times this size gives a rectangle around the part's own origin, which the
    // transform then carries into the world.
    const Vec2 size = sprite.Size / kPixelsPerUnit;
    top = part.Transform()
              .Bounds({(sprite.Painted.Min - sprite.Pivot) * size, (sprite.Painted.Max - sprite.Pivot) * size})
              .Max.Y;
  }
  // Reached only for an active part, so a hidden parent hides its children from the measure too.
  for (const Object* child : part.Children()) top = std::max(top, TopOf(*child));
  return top;
}

/// Where the counters' band ends in the world: under the row of gemstones, the lowest of the counters.
float BandBottom() {
  const Placement gems = Layout::OnScreen(*TestGame::At("MainUI/Icons/Gems"));
  // The lower edge of the gemstones in screen pixels. Divided by the reference height it becomes a
  // fraction of the view: an edge at nine tenths of the height gives 0.9. The result follows the
  // camera, so it holds only for the current step.
  const float pixels = gems.Transform.Bounds(gems.Area).Min.Y;
  const Rect view = Camera::Main()->View();
  return view.At({0, pixels / Screens::kReference.Y}).Y;
}

TEST(Area3Boss, KeepsWhatRestsAtHomeBelowTheCountersOverAnArcherInCover) {
  // In the wall phases the towers stand where the walls must be, and only the organ is at home. She takes cover on a
  // keystone's arm, and on a ledge once the keystones have gone.
  constexpr Vec2 kOnAnArm{0.6f, -0.6f};
  constexpr Vec2 kOnALedge{2.1f, -0.3f};
  BossArena arena(3, Visit::Floor);
  arena.AwaitBattle();
  const BossRig& rig = arena.Boss->Require<Area3Boss>()->Rig;
  for (int phase = 1; phase <= 4; ++phase) {
    SCOPED_TRACE(phase);
    while (arena.Boss->NowPhase < phase) arena.BreakGauge();
    // Phases 2 and 4 are the wall phases. There only the first part is measured, and she stands on
    // the ledge instead of the arm.
    const bool walled = phase % 2 == 0;
    PlayerBase::Instance->Self().SetPosition(walled ? kOnALedge : kOnAnArm);
    if (!walled) arena.StartPattern(1);
    arena.RunSeconds(3);

    const size_t atHome = walled ? 1 : rig.BossParts.size();
    float highest = -std::numeric_limits<float>::infinity();
    for (int frame = 0; frame < 120; ++frame) {
      arena.Run();
      for (size_t part = 0; part < atHome; ++part) {
        // Keeps the smallest distance to the band over 120 frames, as a negative number while the
        // parts stay below it. The band is looked up afresh each time because the camera may have
        // moved.
        highest = std::max(highest, TopOf(*rig.BossParts[part]) - BandBottom());
      }
    }
    EXPECT_LT(highest, 0);
  }
}

TEST(Area3Boss, ABlockThatComesBackOnTheArcherDoesNotTrapHer) {
  // From the middle of the block to places beside, below and above it, so that she is pushed out
  // whichever edge is nearest.
  for (const Vec2 offset : {Vec2{0, 0}, Vec2{0.3f, 0}, Vec2{0, -0.3f}, Vec2{0.05f, 0.3f}, Vec2{-0.1f, 0.1f}}) {
    SCOPED_TRACE(Concat(offset.X, ", ", offset.Y));
    BossArena arena(3, Visit::Training);
    arena.AwaitBattle();
    arena.BreakGauge();
    // The blocks are away in this second phase, and the hidden one still tells where it will
    // return.
    arena.RunSeconds(6);
    Object& archer = PlayerBase::Instance->Self();
    archer.SetPosition(TestGame::At("MapManager/InstantMap/GimickBlock1")->Position() + offset);
    // The third phase brings the block back where she stands, and the second that follows is the
    // time she has to be freed.
    arena.BreakGauge();
    arena.RunSeconds(1);
    // Even a small circle at her position must touch no ground; inside the block it would.
    EXPECT_FALSE(Physics::OverlapCircle(archer.Position(), 0.02f, LayerMask::Named("Ground")));
  }
}

}  // namespace
