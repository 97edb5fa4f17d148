#include <gtest/gtest.h>

#include <sstream>

#include "enemies/EnemyBase.h"
#include "play/Playthrough.h"
#include "support/BossArena.h"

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
  EXPECT_NE(OpeningFigures(8), first);
  EXPECT_EQ(OpeningFigures(7), first);
}

class TrainingWithTheStartingKit : public testing::TestWithParam<int> {};

/// What is proved is that every phase can be reached and worn down in a sitting; the pilot cannot lose its last life.
TEST_P(TrainingWithTheStartingKit, BeatsTheBoss) {
  constexpr float kSitting = 30 * 60;
  BossArena arena(GetParam(), BossArena::Visit::Training);
  Pilot pilot(Road::TrueEnding, 1);
  EXPECT_TRUE(arena.RunUntil(
      [&] {
        pilot.Step();
        return arena.Boss->isDestroy;
      },
      kSitting))
      << "phase " << arena.Boss->NowPhase << " has " << arena.Boss->EnemyLife << " life left";
  EXPECT_EQ(arena.Faults, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EachArea, TrainingWithTheStartingKit, testing::Range(1, MainManager::kLastArea + 1));

}  // namespace
