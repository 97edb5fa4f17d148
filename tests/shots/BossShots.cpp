/*
 * Photographs the boss fights from the intro through chosen patterns to the defeat. A table lists
 * the moments, and one helper plays those of an area in order, breaking gauges until the boss
 * reaches the phase of each. Areas 1 to 4 share one parameterised test, while the fifth has its
 * own for a different opening and ending. The helper leaves the boss in the last phase it listed,
 * and the defeat follows from there.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyBase.h"
#include "player/PlayerBase.h"
#include "support/BossArena.h"

namespace {

/// A moment of a pattern that shows its phase.
struct Moment {
  int Area;
  int Phase;
  int Pattern;
  // Counted from the start of the pattern.
  float Seconds;

  /// Where the archer is put first; otherwise she stays where she is.
  std::optional<Vec2> Perch{};
};

constexpr Vec2 kInnerArm{0.6f, -0.6f};
constexpr Vec2 kOuterArm{1.1f, -0.6f};
constexpr Vec2 kLedge{2.1f, -0.3f};

// clang-format off
constexpr Moment kMoments[] = {
    {1, 1, 0, 5.9f}, {1, 1, 2, 6.5f}, {1, 1, 5, 5}, {1, 1, 6, 9}, {1, 2, 3, 6.5f}, {1, 2, 4, 7},
    {2, 1, 1, 5.7f}, {2, 1, 3, 7.5f}, {2, 1, 4, 7.3f}, {2, 1, 5, 5.9f}, {2, 2, 0, 6.4f}, {2, 2, 2, 7.6f},
    {2, 2, 6, 7.5f}, {2, 3, 7, 8.3f},
    {3, 1, 1, 7}, {3, 1, 0, 5, kInnerArm}, {3, 1, 3, 7.7f, kOuterArm}, {3, 1, 6, 12.5f, kInnerArm},
    {3, 2, 11, 12, kLedge}, {3, 3, 4, 8.2f, kInnerArm}, {3, 3, 2, 8}, {3, 3, 3, 6.2f}, {3, 4, 12, 11.8f, kLedge},
    {4, 1, 0, 13.7f}, {4, 1, 4, 3.8f}, {4, 2, 20, 12}, {4, 3, 3, 14}, {4, 3, 2, 6}, {4, 4, 20, 12}, {4, 5, 50, 13},
    {5, 1, 11, 12.6f}, {5, 1, 12, 13}, {5, 1, 14, 6.3f}, {5, 2, 21, 12}, {5, 3, 13, 10.6f}, {5, 3, 14, 15},
    {5, 4, 41, 12}, {5, 5, 51, 13},
};
// clang-format on

void ShootPatterns(BossArena& arena, int area) {
  // Phases only move forward here, so the rows of an area must be in rising order of phase. A row
  // for phase 1 after one for phase 2 would be taken in phase 2.
  for (const Moment& moment : kMoments) {
    if (moment.Area != area) continue;
    while (arena.Boss->NowPhase < moment.Phase) arena.BreakGauge();
    // She is moved before the pattern starts, so that it plays with her already in place.
    if (moment.Perch) PlayerBase::Instance->Self().SetPosition(*moment.Perch);
    arena.StartPattern(moment.Pattern);
    arena.RunSeconds(moment.Seconds);
    arena.Shot(Concat("boss", area, "-phase", moment.Phase, "-pattern", moment.Pattern));
  }
}

class BossShots : public testing::TestWithParam<int> {};

TEST_P(BossShots, FromTheIntroToTheSpoils) {
  const int area = GetParam();
  const std::string name = Concat("boss", area, "-");
  BossArena arena(area, BossArena::Visit::Floor);
  arena.RunSeconds(4.9f);
  arena.Shot(name + "intro");
  arena.RunSeconds(3.3f);
  arena.Shot(name + "gauge");
  arena.AwaitBattle();

  ShootPatterns(arena, area);

  while (!arena.Boss->isDestroy) arena.BreakGauge();
  // The loop above breaks as many gauges as it takes, so it works for bosses with different
  // numbers of phases.
  arena.RunSeconds(1.9f);
  arena.Shot(name + "then-defeat");
  arena.RunSeconds(2);
  arena.Shot(name + "then-explosion");
  // The reference turns false when the boss is removed, and the spoils are pictured after that.
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.Boss; }));
  arena.RunSeconds(0.5f);
  arena.Shot(name + "then-spoils");
}

// Each area becomes a test of its own, named by its number, so one can be run alone.
INSTANTIATE_TEST_SUITE_P(Areas, BossShots, testing::Values(1, 2, 3, 4), testing::PrintToStringParamName());

TEST(LastBossShots, FromTheOpeningShotToTheTimeMachine) {
  BossArena arena(5, BossArena::Visit::Floor);
  arena.RunSeconds(0.6f);
  arena.Shot("boss5-guard");
  arena.RunSeconds(7);
  arena.Shot("boss5-intro");
  arena.AwaitBattle();
  ShootPatterns(arena, 5);

  // The table ends in phase 5, so a single break is enough for the defeat.
  arena.BreakGauge();
  arena.RunSeconds(2);
  arena.Shot("boss5-then-defeat");
  arena.RunSeconds(5);
  arena.Shot("boss5-then-time-machine");
}

TEST(LastBossShots, APhaseOpener) {
  BossArena arena(5, BossArena::Visit::Training);
  arena.AwaitBattle();
  // Breaking the first gauge brings on the opener of the next phase, which is what both pictures
  // show.
  arena.BreakGauge();
  arena.RunSeconds(6.5f);
  arena.Shot("boss5-opener-charge");

  const Ref<Object> zeza = arena.Boss->Require("Follower_Root/Parts_Root");
  for (int frame = 0; frame < 150; ++frame) {
    // The part may move, so she is put back beside it every frame, 0.2 to its right, until the
    // picture is taken.
    PlayerBase::Instance->Self().SetPosition(zeza->Position() + Vec2{0.2f, 0});
    arena.Run();
  }
  arena.Shot("boss5-opener-shelter");
}

}  // namespace
