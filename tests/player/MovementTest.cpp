/*
 * Drives the archer by touch and checks how she jumps, dashes, hovers, charges, recoils and lands.
 * A short touch jumps, a longer drag dashes the opposite way, and a press in the air hovers and
 * charges until it is released. Distances on the screen are in layout units, while positions and
 * speeds are in world units. Most tests use the shared fixture; the last builds its own game
 * because it needs another screen size.
 */
#include "platform/animation/Animator.h"
#include "platform/render/LineRenderer.h"
#include "player/ArcheryRange.h"
#include "player/TouchInput.h"
#include "support/Windows.h"

namespace {

using Movement = ArcheryRange;

constexpr Vec2 kRight{150, 0};
constexpr Vec2 kUp{0, 150};

TEST_F(Movement, ATapOrAShortDragJumpsThreeQuartersOfAUnit) {
  // A slip of 60 units still counts as a tap, so it must not push her sideways either.
  for (const Vec2 slip : {Vec2{}, Vec2{60, 0}}) {
    Game.Drag(TestGame::Field(), TestGame::Field() + slip);
    Game.Run(3);
    EXPECT_EQ(Player.actionanim, Pose::UpMove);
    // The upward speed reaches zero at the top of the jump, which is where the height is measured.
    ASSERT_TRUE(Game.RunUntil([&] { return Player.RB2D->Velocity.Y <= 0; }));
    EXPECT_NEAR(Player.Position().Y - kStandingY, 0.75f, 0.03f);
    Game.Run(3);
    EXPECT_EQ(Player.actionanim, Pose::DownMove);
    Land();
    EXPECT_NEAR(Player.Position().X, 0, 1e-3f);
  }
  EXPECT_TRUE(Arrows().empty());
}

TEST_F(Movement, ADashGoesAgainstTheDragAndIsWeightlessAtFirst) {
  Game.Drag(TestGame::Field(), TestGame::Field() + Vec2{90, -120});
  Game.Run(5);
  // The drag is 150 long, so its reversed direction is {-90, 120} / 150 = {-0.6, 0.8}, taken at a
  // speed of 2.4. After five frames gravity has not bent it yet.
  EXPECT_LT(Distance(Player.RB2D->Velocity, Vec2{-0.6f, 0.8f} * 2.4f), 0.01f);
  EXPECT_TRUE(Player.Ren->FlipX);
  Game.Run(5);
  EXPECT_FALSE(Player.b_DashGravityZero);
  EXPECT_EQ(Player.RB2D->GravityScale, Player.f_DefaultGravity);
}

TEST_F(Movement, APressInTheAirHoversAndDrawsTheBowInThatFrame) {
  Dummy({1, 7});
  Lift();
  Game.Run(10);
  Game.Press(TestGame::Field());
  EXPECT_EQ(Player.Require<Animator>()->State(), "DownAim");
  EXPECT_TRUE(Player.BowRen->Picture);
  // With the bow drawn, flipped means facing right, the reverse of how she stands.
  EXPECT_TRUE(Player.Ren->FlipX);

  const Vec2 caught = Player.Position();
  // A level takes a second: none at 0.95, one at 1.05, and the limit of three long before the last
  // check.
  Game.RunSeconds(0.95f);
  EXPECT_EQ(Player.i_ChargeLv, 0);
  Game.RunSeconds(0.1f);
  EXPECT_EQ(Player.i_ChargeLv, 1);
  Game.RunSeconds(5);
  EXPECT_EQ(Player.i_ChargeLv, 3);
  EXPECT_LT(Distance(Player.Position(), caught), 1e-4f);
}

TEST_F(Movement, TheChargeStopsAtTheArrowsInStock) {
  // A stock below its maximum refills with time, so both are lowered to keep it at two.
  Player.i_ArrowStock = Player.i_ArrowStockMax = 2;
  ChargeTo(2);
  Game.RunSeconds(2);
  EXPECT_EQ(Player.i_ChargeLv, 2);
}

TEST_F(Movement, AChargedShotFollowsTheLineAndRecoilsUnderEveryInversion) {
  for (const bool moveInvert : {false, true}) {
    for (const bool aimInvert : {false, true}) {
      SCOPED_TRACE(Concat("move ", moveInvert, ", aim ", aimInvert));
      ConfigHolder::Instance->MoveInvert = moveInvert;
      ConfigHolder::Instance->AimInvert = aimInvert;
      // The sign of the side she aims at: a drag to the right aims right, or left when inverted.
      const float aim = aimInvert ? -1 : 1;
      ChargeTo(1);
      Game.MoveTo(TestGame::Field() + kRight);
      Game.Run(5);
      EXPECT_NEAR(TouchInput::Instance->TouchLine->Points[1].X - Player.Position().X, 1.5f * aim, 1e-3f);
      EXPECT_LT(Player.Position().X * aim, 0);
      EXPECT_EQ(Player.Ren->FlipX, !aimInvert);

      Game.Release();
      Game.Run();
      for (const Ref<LightArrow_N>& arrow : Arrows()) EXPECT_GT(arrow->Self().Up().X * aim, 0.99f);
      // The recoil goes against the aim, whatever MoveInvert says.
      EXPECT_NEAR(Player.RB2D->Velocity.X, -2.4f * aim, 1e-3f);

      // Without a level there is no shot, and the dash goes by its own setting.
      ObjectPool::instance->AllPooling();
      Game.Drag(TestGame::Field(), TestGame::Field() + kRight);
      Game.Run();
      // A dash normally goes against the drag, so a drag to the right gives -2.4, and MoveInvert
      // turns it round. AimInvert has no part in it.
      EXPECT_NEAR(Player.RB2D->Velocity.X, moveInvert ? 2.4f : -2.4f, 1e-3f);
      EXPECT_TRUE(Arrows().empty());
    }
  }
}

TEST_F(Movement, AnInvertedShotDownwardTakesTheSamePoseAsAPlainOne) {
  ConfigHolder::Instance->AimInvert = true;
  ChargeTo(1);
  Game.MoveTo(TestGame::Field() + kUp);
  Game.Release();
  // The pose is named for the recoil: an arrow that goes down throws her up.
  EXPECT_EQ(Player.actionanim, Pose::UpShot);
}

TEST_F(Movement, SheLandsStillLookingAtWhatSheShot) {
  Dummy({-1, 1});
  Lift({0, 1});
  Game.Tap();
  EXPECT_FALSE(Player.Ren->FlipX) << "unflipped, she aims left";
  Land();
  // The flip has to change on landing, because the aiming and standing pictures face opposite
  // ways.
  EXPECT_TRUE(Player.Ren->FlipX) << "flipped, she stands facing left";
}

TEST_F(Movement, AWallStopsHerButNeitherHoldsHerNorCountsAsGround) {
  Lift({kWallX - 0.2f, 8});
  // A dash goes against the drag, so this one sends her right, into the wall.
  Game.Drag(TestGame::Field(), TestGame::Field() - kRight);
  for (int frame = 0; frame < 80; ++frame) {
    Game.Run();
    ASSERT_LT(Player.Position().X, kWallX);
    ASSERT_FALSE(Player.b_Grounded);
  }
  // She is still falling at about 5 units a second, so the wall has not slowed her.
  EXPECT_NEAR(Player.RB2D->Velocity.Y, -5, 0.11f);
}

TEST_F(Movement, OnALedgeSheEitherStandsOrSlipsOff) {
  constexpr float kEdge = -20;
  // Tries about twenty overhangs in small steps. She must end up grounded or well below the ledge,
  // never hanging on its corner without being grounded.
  for (float overhang = 0.02f; overhang < 0.06f; overhang += 0.002f) {
    Lift({kEdge - overhang, 0.2f});
    Game.RunSeconds(1.5f);
    EXPECT_TRUE(Player.b_Grounded || Player.Position().Y < -0.2f)
        << Concat(overhang, " hangs at ", Player.Position().X, ", ", Player.Position().Y);
  }
}

TEST_F(Movement, APressOnAButtonIsNoGameTouch) {
  Lift();
  Game.Press(TestGame::MiddleOf(Windows::kPauseButton));
  EXPECT_FALSE(Player.b_Chargeng);
}

TEST_F(Movement, LosingControlDropsTheTouchButNotTheCharge) {
  ChargeTo(1);
  Game.MoveTo(TestGame::Field() + kRight);
  MainManager::Instance->b_ControllEnable = false;
  Game.Run();
  // Control is back before the release, so it is the dropped touch that keeps the arrow from
  // flying, not a refusal of input.
  MainManager::Instance->b_ControllEnable = true;
  Game.Release();
  EXPECT_FALSE(TouchInput::Instance->IsLineShown());
  EXPECT_TRUE(Player.b_Chargeng);
  EXPECT_TRUE(Arrows().empty());

  // The charge outlives the lost touch, and this reset clears it.
  Player.EventReset();
  Land();
  EXPECT_EQ(Player.i_ChargeLv, 0);
}

TEST_F(Movement, SheIsPutBackAfterFallingOutOrBeingBuried) {
  Player.TeleportPos = {1, 0.1f};
  // Below a depth of 100 she is put back within one frame.
  Player.Self().SetPosition({0, -101});
  Game.Run();
  EXPECT_EQ(Player.Position(), Player.TeleportPos);

  // With her body switched off, physics cannot push her out of the ground. She stays buried for
  // 2.9 seconds and is put back by 3.1.
  Player.RB2D->SetEnabled(false);
  Player.Self().SetPosition({0, -1});
  Game.RunSeconds(2.9f);
  EXPECT_EQ(Player.Position().Y, -1);
  Game.RunSeconds(0.2f);
  EXPECT_EQ(Player.Position(), Player.TeleportPos);
}

TEST(TouchDistances, TheDeadMarginAndTheAimLineAreMeasuredInTheScreensOwnPixels) {
  // A screen twice as wide as the layout has two pixels for each of its units.
  TestGame game({.ScreenSize = Screens::kReference * 2});
  game.PassTitle();
  const TouchInput& touch = *TouchInput::Instance;
  // The dead margin lies between 30 and 60 layout units, so the first drag shows no line.
  for (const auto& [drag, shown] : {std::pair{30.0f, false}, {60.0f, true}}) {
    game.Press(TestGame::Field());
    game.MoveTo(TestGame::Field() + Vec2{drag, 0});
    EXPECT_EQ(touch.IsLineShown(), shown) << drag;
    if (shown) {
      const std::vector<Vec2>& line = touch.TouchLine->Points;
      EXPECT_NEAR(Distance(line.at(0), line.at(1)), drag * 2 * (0.01f - 0.002f), 1e-4f);
    }
    game.Release();
    game.RunSeconds(1);
  }
}

}  // namespace
