/*
 * Plays one boss pattern for each row of a table and compares what it fires, and how long it
 * lasts, with the numbers in that row. The test brings a BossArena to the row's phase, starts the
 * pattern, and shows the arena to a ShotTally after every frame. The tally only sees what is there
 * when it is called, so it recognises new bullets by their drawing order and new laser charges by
 * comparing with the frame before. A pattern has ended when the arena reports that another one was
 * chosen.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "enemies/EnemyBase.h"
#include "enemies/EnemyBulletPool.h"
#include "enemies/EnemyLaser.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BossArena.h"

namespace {

/// One pattern in one phase: what it fires from its start until it hands over, and how long that takes.
struct PatternCase {
  // Area, phase and pattern together make up the name of the test, so no two rows may share all
  // three.
  int Area;
  // Counted from 1. It is reached by breaking the gauge one time fewer, so phase 1 needs no break
  // and phase 3 needs two.
  int Phase;
  int Pattern;
  // Checked to within 0.2 s. In an endless row it also decides how many shots are seen, so
  // changing it there changes the counts below as well.
  float Seconds;
  // A count left out of a row is 0 and is checked like the others: a row with only circles fails
  // if a single square appears. The three bullet counts are compared with the tally by position,
  // so their order has to be that of the bullet types.
  int Circles = 0;
  int Squares = 0;
  int Deltas = 0;
  int Lasers = 0;

  /// It never hands over, and is watched for `Seconds`.
  bool Endless = false;
};

// clang-format off
constexpr PatternCase kCases[] = {
    {.Area = 1, .Phase = 1, .Pattern = 0, .Seconds = 9.5f, .Circles = 100},
    {.Area = 1, .Phase = 1, .Pattern = 1, .Seconds = 9, .Squares = 30},
    {.Area = 1, .Phase = 1, .Pattern = 2, .Seconds = 8.6f, .Squares = 80},
    {.Area = 1, .Phase = 1, .Pattern = 3, .Seconds = 8.3f, .Circles = 24, .Lasers = 6},
    {.Area = 1, .Phase = 1, .Pattern = 5, .Seconds = 5.7f},
    {.Area = 1, .Phase = 1, .Pattern = 6, .Seconds = 11.2f, .Lasers = 2},
    {.Area = 1, .Phase = 2, .Pattern = 0, .Seconds = 10, .Circles = 100, .Squares = 50},
    {.Area = 1, .Phase = 2, .Pattern = 1, .Seconds = 9, .Squares = 90},
    {.Area = 1, .Phase = 2, .Pattern = 2, .Seconds = 8.6f, .Squares = 112},
    {.Area = 1, .Phase = 2, .Pattern = 3, .Seconds = 8.3f, .Circles = 48, .Lasers = 6},
    {.Area = 1, .Phase = 2, .Pattern = 4, .Seconds = 11.1f, .Lasers = 41},
    {.Area = 1, .Phase = 2, .Pattern = 5, .Seconds = 5.7f},
    {.Area = 1, .Phase = 2, .Pattern = 6, .Seconds = 9.3f, .Lasers = 2},

    {.Area = 2, .Phase = 1, .Pattern = 0, .Seconds = 4.3f, .Squares = 20},
    {.Area = 2, .Phase = 1, .Pattern = 1, .Seconds = 6.8f, .Squares = 6, .Lasers = 8},
    {.Area = 2, .Phase = 1, .Pattern = 2, .Seconds = 10.8f, .Squares = 56, .Lasers = 8},
    {.Area = 2, .Phase = 1, .Pattern = 3, .Seconds = 11.8f, .Squares = 110},
    {.Area = 2, .Phase = 1, .Pattern = 4, .Seconds = 9.6f, .Lasers = 8},
    {.Area = 2, .Phase = 1, .Pattern = 5, .Seconds = 14.3f, .Squares = 70, .Lasers = 40},
    {.Area = 2, .Phase = 2, .Pattern = 0, .Seconds = 6.7f, .Squares = 28, .Lasers = 8},
    {.Area = 2, .Phase = 2, .Pattern = 1, .Seconds = 7.8f, .Circles = 80, .Squares = 6, .Lasers = 8},
    {.Area = 2, .Phase = 2, .Pattern = 2, .Seconds = 10.8f, .Squares = 80, .Lasers = 8},
    {.Area = 2, .Phase = 2, .Pattern = 3, .Seconds = 14.8f, .Squares = 170},
    {.Area = 2, .Phase = 2, .Pattern = 4, .Seconds = 8.4f, .Lasers = 8},
    {.Area = 2, .Phase = 2, .Pattern = 5, .Seconds = 14.3f, .Squares = 60, .Lasers = 40},
    {.Area = 2, .Phase = 2, .Pattern = 6, .Seconds = 9.1f, .Deltas = 400},
    {.Area = 2, .Phase = 3, .Pattern = 7, .Seconds = 20, .Deltas = 600, .Lasers = 6, .Endless = true},

    {.Area = 3, .Phase = 1, .Pattern = 0, .Seconds = 6.45f, .Lasers = 4},
    {.Area = 3, .Phase = 1, .Pattern = 1, .Seconds = 7.8f, .Circles = 200, .Squares = 200, .Lasers = 4},
    {.Area = 3, .Phase = 1, .Pattern = 2, .Seconds = 13.3f, .Lasers = 4},
    {.Area = 3, .Phase = 1, .Pattern = 3, .Seconds = 21.3f, .Lasers = 16},
    {.Area = 3, .Phase = 1, .Pattern = 5, .Seconds = 10.8f, .Lasers = 40},
    {.Area = 3, .Phase = 1, .Pattern = 6, .Seconds = 14, .Lasers = 40},
    {.Area = 3, .Phase = 2, .Pattern = 11, .Seconds = 9.45f, .Deltas = 224, .Lasers = 94, .Endless = true},
    {.Area = 3, .Phase = 3, .Pattern = 0, .Seconds = 5.6f, .Lasers = 4},
    {.Area = 3, .Phase = 3, .Pattern = 1, .Seconds = 7.8f, .Circles = 200, .Squares = 200, .Lasers = 4},
    {.Area = 3, .Phase = 3, .Pattern = 2, .Seconds = 17.3f, .Squares = 224, .Lasers = 4},
    {.Area = 3, .Phase = 3, .Pattern = 3, .Seconds = 22.3f, .Circles = 110, .Lasers = 16},
    {.Area = 3, .Phase = 3, .Pattern = 4, .Seconds = 20.3f, .Squares = 240, .Lasers = 16},
    {.Area = 3, .Phase = 3, .Pattern = 5, .Seconds = 18.3f, .Lasers = 80},
    {.Area = 3, .Phase = 3, .Pattern = 6, .Seconds = 14, .Squares = 96, .Lasers = 40},
    {.Area = 3, .Phase = 4, .Pattern = 12, .Seconds = 9.45f, .Deltas = 224, .Lasers = 96, .Endless = true},

    {.Area = 4, .Phase = 1, .Pattern = 0, .Seconds = 14.3f, .Circles = 672, .Lasers = 16},
    {.Area = 4, .Phase = 1, .Pattern = 1, .Seconds = 11.8f, .Circles = 480, .Squares = 120},
    {.Area = 4, .Phase = 1, .Pattern = 2, .Seconds = 14.3f, .Circles = 672, .Lasers = 4},
    {.Area = 4, .Phase = 1, .Pattern = 4, .Seconds = 16.3f, .Circles = 768, .Lasers = 16},
    {.Area = 4, .Phase = 2, .Pattern = 20, .Seconds = 19.8f, .Deltas = 384, .Lasers = 4, .Endless = true},
    {.Area = 4, .Phase = 3, .Pattern = 0, .Seconds = 17.3f, .Circles = 672, .Lasers = 16},
    {.Area = 4, .Phase = 3, .Pattern = 1, .Seconds = 14.8f, .Circles = 480, .Squares = 120},
    {.Area = 4, .Phase = 3, .Pattern = 2, .Seconds = 17.3f, .Circles = 672, .Lasers = 4},
    {.Area = 4, .Phase = 3, .Pattern = 3, .Seconds = 14.8f, .Circles = 480, .Squares = 120},
    {.Area = 4, .Phase = 3, .Pattern = 4, .Seconds = 19.3f, .Circles = 768, .Lasers = 16},
    {.Area = 4, .Phase = 4, .Pattern = 20, .Seconds = 19.6f, .Deltas = 800, .Lasers = 4, .Endless = true},
    {.Area = 4, .Phase = 5, .Pattern = 50, .Seconds = 10.8f, .Deltas = 736, .Lasers = 8, .Endless = true},

    {.Area = 5, .Phase = 1, .Pattern = 11, .Seconds = 17, .Circles = 324, .Squares = 72, .Deltas = 36, .Lasers = 8},
    {.Area = 5, .Phase = 1, .Pattern = 12, .Seconds = 15.6f, .Circles = 24, .Squares = 528, .Deltas = 36, .Lasers = 4},
    {.Area = 5, .Phase = 1, .Pattern = 13, .Seconds = 19.9f, .Circles = 24, .Squares = 72, .Deltas = 36, .Lasers = 103},
    {.Area = 5, .Phase = 1, .Pattern = 14, .Seconds = 20.2f, .Circles = 24, .Squares = 72, .Deltas = 260, .Lasers = 7},
    {.Area = 5, .Phase = 2, .Pattern = 21, .Seconds = 14.5f, .Circles = 168, .Deltas = 336, .Lasers = 1,
     .Endless = true},
    {.Area = 5, .Phase = 3, .Pattern = 11, .Seconds = 17.6f, .Circles = 660, .Squares = 120, .Deltas = 60, .Lasers = 10},
    {.Area = 5, .Phase = 3, .Pattern = 12, .Seconds = 16.2f, .Circles = 60, .Squares = 576, .Deltas = 60, .Lasers = 6},
    {.Area = 5, .Phase = 3, .Pattern = 13, .Seconds = 20.5f, .Circles = 60, .Squares = 120, .Deltas = 60, .Lasers = 113},
    {.Area = 5, .Phase = 3, .Pattern = 14, .Seconds = 20.8f, .Circles = 60, .Squares = 120, .Deltas = 508, .Lasers = 9},
    {.Area = 5, .Phase = 4, .Pattern = 41, .Seconds = 14.5f, .Circles = 140, .Squares = 168, .Deltas = 280, .Lasers = 1,
     .Endless = true},
    {.Area = 5, .Phase = 5, .Pattern = 51, .Seconds = 15, .Circles = 216, .Squares = 196, .Deltas = 216, .Lasers = 4,
     .Endless = true},
};
// clang-format on

/// Counts what a boss fires, when it is shown every frame.
class ShotTally {
 public:
  /// By `EnemyBullet::BulletType`.
  std::array<int, 3> Bullets{};
  // Charges rather than objects: a laser that goes back to waiting for its shot is counted again.
  int Lasers = 0;

  /// Frames in which a laser started in the ground or met none, and so could not be seen.
  int LostLasers = 0;

  // Has to be called after each frame. A bullet that came and went between two calls would be
  // missed, and so would a laser whose whole wait fell between them.
  void Count(const BossArena& arena) {
    // Each new bullet is drawn above all earlier ones.
    const int counted = NewestBullet;
    // New bullets are measured against the mark from before this call, not the one that moves in
    // the loop, since the children need not come in order of age. With the mark at 7, children of
    // order 9 and then 8 both count, and the mark ends at 9.
    for (Object* bullet : EnemyBulletPool::Instance->Self().Children()) {
      if (!bullet->IsActive()) continue;
      const int order = bullet->Get<SpriteRenderer>()->Order;
      if (order > counted) ++Bullets[static_cast<int>(bullet->Get<EnemyBullet>()->bullettype)];
      NewestBullet = std::max(NewestBullet, order);
    }

    // Only lasers that wait for their shot in this frame go in here. The list then replaces the
    // one of the last frame, so a laser counts in the frame it starts waiting and not in those
    // that follow.
    std::vector<Ref<EnemyLaser>> aiming;
    for (const Ref<EnemyLaser> laser : arena.Lasers()) {
      const Vec2 start = laser->Position();
      // Looks along the laser's own upward direction for ground within 50 units. A hit at the very
      // start means that the laser begins inside the ground.
      const auto end = Physics::LineCast(start, start + laser->Self().Up() * 50, Ground);
      // Stands before the status check, so lasers that already shoot are tested too. One lost
      // laser adds 1 for every frame it stays lost.
      LostLasers += !end || end->Point == start;
      if (laser->laserstatus != EnemyLaser::LaserStatus::ShotWait) continue;
      Lasers += std::find(Aiming.begin(), Aiming.end(), laser) == Aiming.end();
      aiming.push_back(laser);
    }
    Aiming = aiming;
  }

 private:
  LayerMask Ground = LayerMask::Named("Ground");
  // Below any order from 0 up, so that a first bullet of order 0 is new. Bullets already active at
  // the first call count as new as well.
  int NewestBullet = -1;
  std::vector<Ref<EnemyLaser>> Aiming;
};

class BossPattern : public testing::TestWithParam<PatternCase> {};

// Ends either at the next choice of a pattern or at a time limit, and only then compares the time
// and the counts.
TEST_P(BossPattern, FiresItsShotsAndHandsOverOnTime) {
  const PatternCase& expected = GetParam();
  BossArena arena(expected.Area, BossArena::Visit::Training);
  arena.AwaitBattle();
  for (int phase = 1; phase < expected.Phase; ++phase) arena.BreakGauge();

  arena.StartPattern(expected.Pattern);
  // Read after the pattern was started, so that its own start is not taken for the handover.
  const int chosen = arena.PatternsChosen();
  ShotTally tally;
  float seconds = 0;
  // A pattern that should hand over gets 5 s more than expected, so a late one is still measured:
  // a row of 9.5 s is watched for up to 14.5 s. An endless one stops at its time, because more
  // frames would add more shots.
  while (arena.PatternsChosen() == chosen && seconds < expected.Seconds + (expected.Endless ? 0 : 5)) {
    arena.Run();
    tally.Count(arena);
    seconds += Clock::kStep;
  }

  EXPECT_EQ(arena.PatternsChosen() - chosen, expected.Endless ? 0 : 1);
  // For an endless row this fails if the pattern hands over early, as the loop then stops short of
  // its time.
  EXPECT_NEAR(seconds, expected.Seconds, 0.2f);
  EXPECT_THAT(tally.Bullets, testing::ElementsAre(expected.Circles, expected.Squares, expected.Deltas));
  EXPECT_EQ(tally.Lasers, expected.Lasers);
  EXPECT_EQ(tally.LostLasers, 0);
  EXPECT_THAT(arena.Faults, testing::IsEmpty());
}

// Names the tests by their row, such as Area1Phase1Pattern0, so that one pattern can be picked out
// with a filter.
INSTANTIATE_TEST_SUITE_P(Every, BossPattern, testing::ValuesIn(kCases), [](const auto& row) {
  return Concat("Area", row.param.Area, "Phase", row.param.Phase, "Pattern", row.param.Pattern);
});

}  // namespace
