// What a second finger, a late arrow or the developer's panel may do while the game is changing hands.

#include <gtest/gtest.h>

#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "player/PlayerBase.h"
#include "support/BossArena.h"
#include "support/InRun.h"
#include "support/Windows.h"
#include "ui/AccsessUI.h"
#include "ui/MainUI.h"

namespace {

using namespace Windows;

constexpr std::string_view kBag = "MainUI/ResultWindow";
constexpr std::string_view kRestartButton = "MainUI/PauseWindow/Pause_Status_Root/RestartButton";
const GameOptions kDevelop{.Mode = MainManager::BuildMode::Develop};

// Opens the panel if it is hidden, so calls can follow one another whether or not the last button
// closed it.
void UsePanel(TestGame& game, std::string_view button) {
  if (!IsShown(kDeveloperPanel)) game.Tap(kDeveloperButton);
  game.Tap(Concat(kDeveloperPanel, "/", button));
}

/// How many more frames the interaction button must be held to use its target.
int FramesToUse() {
  // Works on a copy of the timer, so looking ahead does not advance the real hold. The count
  // starts at 1 to include the frame that uses the target: one failed step and then a successful
  // one give 2.
  HoldTimer ahead = AccsessUI::Instance->PushTime;
  int frames = 1;
  while (!ahead.Reaches(true, ConfigHolder::Instance->FillButtonSubmitTime, Clock::kStep)) ++frames;
  return frames;
}

void GiveUp(TestGame& game) {
  game.Tap(kPauseButton);
  // A little over the two seconds that the restart button asks for.
  game.Hold(kRestartButton, 2.05f);
}

TEST(Interruptions, AHoldOpensNothingOnceTheRunIsGivenUp) {
  for (const std::string_view button : {kUseButton, kBagButton}) {
    TestGame game;
    InRun::EnterQuietFloor(game);
    InRun::DropItem(game, 0);
    // Shown by hand, as the floor has not been cleared and the bag's button is needed for the
    // second round.
    TestGame::At(kBagButton)->SetActive(true);
    game.Press(TestGame::MiddleOf(button), 1);
    game.RunSeconds(0.6f);
    // The run ends 0.6 seconds into the hold while the finger stays down. The 1.2 seconds after it
    // would be enough to open either window if the hold still counted.
    PlayerBase::Instance->GameOver(true);
    game.RunSeconds(1.2f);
    EXPECT_FALSE(AccsessUI::Instance->EquipWindowEnabled || IsShown(kBag)) << button;
  }
}

TEST(Interruptions, NoFrameBetweenATeleporterAndABossEntranceAllowsAPause) {
  for (const int floor : {6, 7}) {
    TestGame game;
    game.EnterFloor(4, 1);
    // Set just before the teleporter is used, so the visit leads from floor 6 or 7 towards a boss
    // entrance without playing the floors before it.
    MainManager::Instance->FloorCount = floor;
    MainUI::Instance->AccsessTeleport();
    EXPECT_FALSE(TestGame::HasControl());
    game.RunSeconds(1);
    game.Press(TestGame::MiddleOf(kLeftCard));
    // Here RunUntil has to fail: control must not come back in a single frame of that stretch. The
    // finger stays on the card meanwhile, and the card being gone afterwards shows that the choice
    // went through.
    EXPECT_FALSE(game.RunUntil(TestGame::HasControl, 6)) << floor;
    EXPECT_FALSE(IsShown(kLeftCard));
  }
}

TEST(Interruptions, ABossThatIsHitAfterTheRunWasGivenUpDoesNotFall) {
  for (const int area : {1, 5}) {
    BossArena game(area, BossArena::Visit::Floor);
    game.AwaitBattle();
    // Waits until the boss can be hurt, and empties its life gauge below, so that the last hit
    // would fell it if the run were still on.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Boss->FixedInbisible; }));
    game.Boss->BossLifeGage = 0;
    GiveUp(game);
    game.Boss->Damage({.SetDamagePoint = game.Boss->EnemyLife + 1});
    ASSERT_TRUE(game.RunUntil([] { return IsShown(kResultsClose); }));
    // Leaves time for a fall to play out and start the game again, which is what must not happen
    // behind the results.
    game.RunSeconds(10);
    EXPECT_TRUE(Time::IsStopped()) << area;
    EXPECT_FALSE(TestGame::HasControl()) << area;
  }
}

TEST(Interruptions, TheDevelopersPanelLeavesAnEventAlone) {
  TestGame game(kDevelop);
  game.EnterFloor(MainManager::kLastArea, 1);
  // Pressed a second apart while the event of the last area is running. The event must still hand
  // control back, in the same area.
  for (const std::string_view button : {"Reset", "Bag", "Advert"}) {
    game.RunSeconds(1);
    UsePanel(game, button);
  }
  ASSERT_TRUE(game.RunUntil(TestGame::HasControl, 60));
  EXPECT_EQ(MainManager::Instance->AreaCount, MainManager::kLastArea);

  // The same button works once the player has control, so the earlier presses were refused because
  // of the event.
  UsePanel(game, "Reset");
  game.RunSeconds(0.2f);
  EXPECT_EQ(MainManager::Instance->FloorCount, 0);
  EXPECT_TRUE(TestGame::HasControl());
}

TEST(Interruptions, ItemsThatAreClearedAsAHoldEndsAreNotCompared) {
  TestGame game(kDevelop);
  InRun::EnterQuietFloor(game);
  InRun::DropItem(game, 0);
  game.RunSeconds(0.2f);
  game.Press(TestGame::MiddleOf(kUseButton));
  ASSERT_TRUE(AccsessUI::Instance->ButtonPush);
  // One step is now enough, so the very next frame completes the hold. The items are cleared
  // before that frame runs, and the hold must find nothing to compare.
  ConfigHolder::Instance->FillButtonSubmitTime = Clock::kStep;
  TestGame::At("DeveloperTools")->Send("DebugItemAllDelete");
  game.Run();
  EXPECT_FALSE(AccsessUI::Instance->EquipWindowEnabled);
}

TEST(Interruptions, TheAdvertTestStopsTheGameAndBringsItsMusicBack) {
  TestGame game(kDevelop);
  game.EnterFloor(1, 1);
  UsePanel(game, "Advert");
  EXPECT_TRUE(Time::IsStopped());
  ASSERT_TRUE(game.RunUntil([] { return IsShown(kResumeOverlay); }));
  game.Tap({700, 400});
  game.RunSeconds(1);
  EXPECT_TRUE(TestGame::HasControl());
  EXPECT_TRUE(game.Faults.empty());
}

TEST(Interruptions, TheTutorialOpensTheBagForAnArcherLeftHoveringByAWindow) {
  // A saved 0 leaves the equipment tutorial still to be shown, so clearing the floor starts it.
  TestGame game({.Saved = {{"EquipTutorial", 0}}});
  game.EnterFloor(1, 1);
  // The charge begins before the enemies go, so the tutorial stops the clock with the archer still
  // charging, and the bag has to open all the same.
  PlayerBase::Instance->ChargeStart();
  EnemyManager::Instance->EnemyPool->DestroyChildren();
  ASSERT_TRUE(game.RunUntil(Time::IsStopped));
  ASSERT_TRUE(PlayerBase::Instance->b_Chargeng);
  game.Hold(kBagButton);
  EXPECT_TRUE(IsShown(kBag));
}

TEST(Interruptions, AHoldThatEndsAsTheFloorClearsOpensNothingUnderTheTutorial) {
  for (const std::string_view target : {"teleporter", "item"}) {
    TestGame game({.Saved = {{"EquipTutorial", 0}}});
    InRun::EnterQuietFloor(game);
    if (target == "item") {
      InRun::DropItem(game, 0);
    } else {
      Scene::Spawn(Resources::Load<Template>("MapObj/MapObj_Teleporter"), PlayerBase::Instance->Position());
      game.Run(2);
    }
    game.Press(TestGame::MiddleOf(kUseButton));
    ASSERT_TRUE(AccsessUI::Instance->AccsessLock) << target;

    // The last enemy goes in the frame before the one in which the hold would have been used.
    while (FramesToUse() > 2) game.Run();
    ASSERT_EQ(FramesToUse(), 2) << target;
    EnemyManager::Instance->EnemyPool->DestroyChildren();
    // The first frame sees the empty floor and the second is the one in which the hold would have
    // ended; the tutorial has to win.
    game.Run(2);
    ASSERT_TRUE(Time::IsStopped()) << target;
    EXPECT_FALSE(IsShown(kLeftCard) || AccsessUI::Instance->EquipWindowEnabled) << target;

    // The old finger is lifted first, as the bag refuses a press while the interaction button is
    // held.
    game.Release();
    game.Hold(kBagButton);
    EXPECT_TRUE(IsShown(kBag)) << target;
  }
}

TEST(Interruptions, AFloorLeftAsItsLastEnemyFallsDoesNotClearBehindTheCards) {
  TestGame game;
  InRun::EnterQuietFloor(game);
  Scene::Spawn(Resources::Load<Template>("MapObj/MapObj_Teleporter"), PlayerBase::Instance->Position());
  game.Run(2);
  // Stops one frame earlier than the use itself, so the teleporter and the death of the last enemy
  // share the next frame. The cards must win and the floor must not count as cleared.
  game.Press(TestGame::MiddleOf(kUseButton));
  while (FramesToUse() > 1) game.Run();
  EnemyManager::Instance->EnemyPool->DestroyChildren();
  game.Run(2);
  ASSERT_TRUE(IsShown(kLeftCard));
  EXPECT_FALSE(IsShown(kBagButton));

  game.Release();
  game.Hold(kLeftCard);
  ASSERT_TRUE(game.RunUntil(TestGame::HasControl, 10));
  EXPECT_FALSE(IsShown(kBagButton)) << "the bag of a floor that has yet to be cleared";
}

TEST(Interruptions, TheTutorialLetsAnEmptyBagClose) {
  // Takes the mode from kDevelop because the panel is needed together with the saved tutorial
  // state.
  TestGame game({.Mode = kDevelop.Mode, .Saved = {{"EquipTutorial", 0}}});
  game.PassTitle();
  UsePanel(game, "Bag");
  ASSERT_TRUE(IsShown(kBag));
  // Nothing has been found at the base, so the tutorial cannot wait for an item to be chosen
  // before it lets the bag close.
  game.Hold(Concat(kBag, "/NextStageButton"));
  EXPECT_TRUE(TestGame::HasControl());
}

}  // namespace
