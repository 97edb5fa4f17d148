/*
 * Tests what a hit costs the archer and what follows from it: lost lives, shields, parries, the
 * revenge blast and the way from death to a new run. A hit is measured as the drop in PlayerLife,
 * so one that is guarded or ignored reads as 0. The tests step the game's own time, and each wait
 * is chosen to land just before or just after a limit, so the order of hits and waits matters.
 */
#include <climits>

#include "core/BGMPool.h"
#include "player/ArcheryRange.h"
#include "ui/GameOverWindow.h"
#include "world/TapStartRoot.h"

namespace {

class Life : public ArcheryRange {
 protected:
  /// Hits her, and says how many lives that cost.
  int Hit() {
    const int before = Player.PlayerLife;
    Player.Damage();
    return before - Player.PlayerLife;
  }
};

TEST(RunStart, LivesComeFromTheBuildAndWhatWasBought) {
  using enum MainManager::BuildMode;
  // Release starts from 8 and adds what was bought up to 10, so 3 bought gives 10 and not 11.
  // INT_MAX checks that the sum is capped without overflowing.
  for (const auto& [mode, bought, lives] :
       {std::tuple{Release, 0, 8}, {Release, 1, 9}, {Release, 3, 10}, {Release, INT_MAX, 10}, {Trial, 1, 5}}) {
    const TestGame game({.Mode = mode, .Saved = {{"LifeAdd_Tears", bought}}});
    EXPECT_EQ(PlayerBase::Instance->PlayerLife, lives);
  }
}

TEST_F(Life, AHitCostsALifeAndThenSheIsSafeForAWhile) {
  Player.InbinsibleTime = 150;
  EXPECT_EQ(Hit(), 1);
  // The protection has to hold at 4.4 seconds and be over at 4.6, where the tint is plain again.
  Game.RunSeconds(4.4f);
  EXPECT_EQ(Hit(), 0);
  Game.RunSeconds(0.2f);
  EXPECT_EQ(Player.Ren->Tint, kWhite);
  // Her protection has run out by now, so this 0 comes from the disabled control alone.
  Player.b_controll_enabled = false;
  EXPECT_EQ(Hit(), 0);
  Player.b_controll_enabled = true;
  EXPECT_EQ(Hit(), 1);
  // Of the four hits only the two that cost a life are counted.
  EXPECT_EQ(GameOverWindow::Instance->Count_DamageTaken, 2);
}

TEST_F(Life, ShieldsGuardOnlyWhileSheChargesAndComeBackSlowly) {
  Player.ChargeShield = 2;
  Player.ShieldMaxCharge();
  // The shields are full, but she is not charging, so the life is lost.
  EXPECT_EQ(Hit(), 1);
  Game.RunSeconds(3.1f);
  ChargeTo(1);
  for (const int left : {1, 0}) {
    EXPECT_EQ(Hit(), 0);
    EXPECT_EQ(Player.ShieldCount, left);
    Game.RunSeconds(1.1f);
  }
  EXPECT_EQ(Hit(), 1);
  // Eight seconds bring back one shield of the two.
  Game.RunSeconds(8);
  EXPECT_EQ(Player.ShieldCount, 1);
}

TEST_F(Life, AChargedShotParriesBrieflyAndThenNotForFiveSeconds) {
  Player.ChargeParry = true;
  const auto shoot = [&] {
    ChargeTo(1);
    Game.Release();
  };
  shoot();
  Game.RunSeconds(0.55f);
  EXPECT_FALSE(Player.On_Parry);

  // The first parry ran out unused, so this shot may parry again. Once it has caught a hit, the
  // third shot gets none.
  shoot();
  EXPECT_EQ(Hit(), 0);
  Game.RunSeconds(1);
  shoot();
  EXPECT_EQ(Hit(), 1);
}

TEST_F(Life, RevengeHurtsWhatIsNearUnlessTheHitKillsHer) {
  Player.RevengeExplosion = 200;
  Player.PlayerLife = 2;
  const EnemyBase& near = Dummy({0.4f, 0.2f});
  const EnemyBase& far = Dummy({-0.6f, 0.2f});
  for (int hit = 0; hit < 2; ++hit) {
    // Ends the protection left by the previous hit, or the second one would cost nothing.
    Player.InbinsibleTimeCount = 0;
    EXPECT_EQ(Hit(), 1);
    // The first hit leaves one life and deals 100. The second kills her, so the total stays at
    // 100.
    EXPECT_EQ(DamageTo(near), 100);
  }
  EXPECT_EQ(DamageTo(far), 0);
}

TEST_F(Life, DeathLeadsThroughTheResultsToANewRun) {
  Player.PlayerLife = 1;
  Player.InGameMoney = 500;
  ChargeTo(2);
  Hit();
  // The charge was held when she was hit, and letting go must not fire it.
  Game.Release();
  EXPECT_EQ(Player.actionanim, Pose::Damage);
  EXPECT_TRUE(Arrows().empty());
  ASSERT_TRUE(Game.RunUntil([] { return GameOverWindow::Instance->WindowElaseWaiting; }));

  Game.RunSeconds(3);
  GameOverWindow::Instance->WindowCloseStart();
  Game.RunSeconds(3);
  GameOverWindow::Instance->WindowElaseWaiting = false;
  ASSERT_TRUE(Game.RunUntil([] { return MainManager::Instance->b_ControllEnable; }));
  EXPECT_TRUE(Player.b_Grounded);
  EXPECT_EQ(Player.PlayerLife, 8);
  EXPECT_EQ(Player.InGameMoney, 0);
  EXPECT_EQ(Player.Attack, 120) << "a fresh starting kit";
}

TEST_F(Life, DyingInSilenceWithAGemstoneStillLeavesATrackToResume) {
  MainManager::Instance->YellowGem = 1;
  BGMPool::Instance->BGMStart("Area1");
  BGMPool::Instance->AllBGMEnd(false, 0);
  Player.PlayerLife = 1;
  // With a gemstone, death stops time and leaves the results window unopened. The track to resume
  // is still known although nothing was playing.
  Hit();
  Game.RunSeconds(4);
  EXPECT_EQ(TapStartRoot::Instance->BeforeBGM, "Area1");
  EXPECT_TRUE(Time::IsStopped());
  EXPECT_FALSE(GameOverWindow::Instance->WindowElaseWaiting);
}

}  // namespace
