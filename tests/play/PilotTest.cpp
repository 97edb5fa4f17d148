/*
 * Checks that equal seeds play equal runs, which item is picked while the final weapon is worn,
 * and that the pilot can beat the boss of each area in training. The first test goes through
 * `Playthrough`, while the last drives a `Pilot` and a `Report` by hand in a `BossArena`.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "enemies/EnemyBase.h"
#include "play/Outfit.h"
#include "play/Playthrough.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "support/BossArena.h"
#include "support/InRun.h"

namespace {

std::string OpeningFigures(uint64_t seed) {
  Playthrough run(seed, Road::TrueEnding);
  while (MainManager::Instance->AreaCount == 1 && run.Step()) continue;
  std::ostringstream figures;
  run.Figures.Print(figures);
  return figures.str();
}

TEST(Playthrough, TheSeedAloneDecidesTheRun) {
  const std::string first = OpeningFigures(7);
  // Another seed is played between the two runs with 7, so anything it left behind could show in
  // the second.
  EXPECT_NE(OpeningFigures(8), first);
  EXPECT_EQ(OpeningFigures(7), first);
}

/// The equip lesson holds the bag until something is taken: the final weapon is kept if anything else will do.
TEST(Outfit, UnderTheEquipLessonEvenTheFinalWeaponMakesWay) {
  TestGame game;
  InRun::EnterQuietFloor(game);
  PlayerBase::Instance->RapidMods->rapidbullettype = WeaponMods::RapidBulletType::R_Oblivex;
  const Ref<Object> bow = InRun::DropItem(game, 0);
  EXPECT_FALSE(Outfit::BestFind());
  // With nothing but a bow on the floor, the search that keeps the worn bow comes back empty, and
  // a second one gives it up.
  EXPECT_EQ(Outfit::BestFind(true), bow);
  const Ref<Object> charm = InRun::DropItem(game, 2);
  EXPECT_EQ(Outfit::BestFind(true), charm);
}

class TrainingWithTheStartingKit : public testing::TestWithParam<int> {};

/// The pilot cannot lose its last life, so this shows that the damage is enough, and not that the dodging is.
TEST_P(TrainingWithTheStartingKit, BeatsTheBoss) {
  constexpr float kSitting = 30 * 60;
  constexpr float kUntilTheWallsMeet = 130;

  BossArena arena(GetParam(), BossArena::Visit::Training);
  Pilot pilot(Road::TrueEnding, 1);
  Report figures;
  const auto playsToTheEnd = [&] {
    figures.Record(false);
    pilot.Step();
    return arena.Boss->isDestroy;
  };
  ASSERT_TRUE(arena.RunUntil(playsToTheEnd, kSitting)) << "stuck in phase " << arena.Boss->NowPhase;
  EXPECT_EQ(arena.Faults, std::vector<std::string>{});

  if (GetParam() != 3) return;
  // Stage names end with the phase, so the floor number need not be known here.
  for (const std::string_view wallPhase : {"phase 2", "phase 4"}) {
    const auto stage =
        std::ranges::find_if(figures.Stages(), [&](auto& some) { return some.Name.ends_with(wallPhase); });
    ASSERT_NE(stage, figures.Stages().end());
    EXPECT_LT(stage->FightSeconds, kUntilTheWallsMeet) << wallPhase;
  }
}

// `Range` leaves out its end, hence the one more for the last area.
INSTANTIATE_TEST_SUITE_P(EachArea, TrainingWithTheStartingKit, testing::Range(1, MainManager::kLastArea + 1),
                         testing::PrintToStringParamName());

}  // namespace
