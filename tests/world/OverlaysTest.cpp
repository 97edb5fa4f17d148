/*
 * Plays the game through taps and holds to check what lies over it: the title, the equipment
 * tutorial and the trial's end card. The tests let time pass between touches, as these screens
 * take input only from a certain moment. The tutorial's progress is kept in Prefs under
 * EquipTutorial, where a saved 0 makes it due and finishing it writes 1.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/widgets/Ui.h"
#include "player/PlayerBase.h"
#include "support/Windows.h"
#include "ui/MainUI.h"

namespace {

using namespace Windows;

constexpr std::string_view kTutorial = "TutorialSystem/Overlay";
constexpr std::string_view kMessage = "TutorialSystem/Overlay/Message/Text";

void ClearFloor(TestGame& game) {
  game.RunSeconds(0.2f);
  EnemyManager::Instance->EnemyPool->DestroyChildren();
  game.RunSeconds(0.2f);
}

/// The tutorial's shade leaves the whole of a widget free, and little else.
void ExpectSpotlightOn(std::string_view path) {
  // A point with nothing under it counts as not shaded.
  const auto isShaded = [](Vec2 point) {
    const Ref<Object> hit = Ui::HitAt(point);
    return hit && hit->Find("^TutorialSystem");
  };
  const Rect area = Ui::ScreenRect(*TestGame::At(path));
  for (const Vec2 corner : {Vec2{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
    // Turns a corner into a diagonal away from the middle: {0, 1} gives {-1, 1}. The probes are
    // then one unit inside the corner and 24 outside it.
    const Vec2 outward = corner * 2 - Vec2{1, 1};
    EXPECT_FALSE(isShaded(area.At(corner) - outward)) << path;
    EXPECT_TRUE(isShaded(area.At(corner) + outward * 24)) << path;
  }
}

TEST(Title, TakesATapOnlyAfterThreeSeconds) {
  TestGame game;
  // This tap at 2.7 seconds must be lost. The next, at about 3.0, is the one that hands over
  // control.
  game.RunSeconds(2.7f);
  game.Tap();
  EXPECT_FALSE(MainManager::Instance->b_ControllEnable);
  game.RunSeconds(0.3f);
  EXPECT_EQ(TextAt("Title/Canvas/Prompt/Text").Text, "Tap to begin") << "the saved language loads after the title";
  game.Tap();
  EXPECT_TRUE(MainManager::Instance->b_ControllEnable);
  game.RunSeconds(1);
  EXPECT_FALSE(Scene::Root().Find("Title"));
}

TEST(EquipTutorial, LeadsThroughTheBagOnceOnEveryScreen) {
  for (const Vec2 screen : {Screens::kReference, Screens::kTall, Screens::kTablet, Screens::kLandscape}) {
    TestGame game({.ScreenSize = screen, .Saved = {{"EquipTutorial", 0}}});
    game.EnterFloor(1, 1);
    ClearFloor(game);
    EXPECT_TRUE(Time::IsStopped());
    ExpectSpotlightOn(kBagButton);

    game.Hold(kBagButton);
    game.RunSeconds(0.4f);
    EXPECT_EQ(TextAt(kMessage).Text, MainManager::LanguageTextSearch2(64));
    ExpectSpotlightOn("MainUI/ResultWindow/R_ScrollWindowRoot");

    game.Tap(BagSlot(0));
    EXPECT_EQ(TextAt(kMessage).Text, MainManager::LanguageTextSearch2(65));
    ExpectSpotlightOn(kTakePanel);

    game.Tap(kTakePanel);
    EXPECT_FALSE(IsShown(kTutorial));
    EXPECT_EQ(Prefs::GetInt("EquipTutorial"), 1);

    game.Hold(kBagClose);
    // The same steps that began the tutorial on floor 1 must now leave time running, since it has
    // been completed.
    game.EnterFloor(1, 2);
    ClearFloor(game);
    EXPECT_FALSE(Time::IsStopped());
  }
}

TEST(EquipTutorial, DoesNotStopTimeOnAnArcherWhoHasFallenOrGivenUp) {
  for (const bool givesUp : {false, true}) {
    TestGame game({.Saved = {{"EquipTutorial", 0}}});
    game.EnterFloor(1, 1);
    // Either way the floor is cleared after GameOver, which would otherwise begin the tutorial.
    if (!givesUp) PlayerBase::Instance->PlayerLife = 0;
    PlayerBase::Instance->GameOver(givesUp);
    ClearFloor(game);
    EXPECT_TRUE(game.RunUntil([] { return IsShown(kResultsClose); }));
    EXPECT_FALSE(IsShown(kTutorial));
  }
}

TEST(Trial, TheEndCardStartsOverOnALateTapOrByItself) {
  for (const bool taps : {true, false}) {
    TestGame game({.Mode = MainManager::BuildMode::Trial});
    game.EnterFloor(2, 7);
    MainUI::Instance->AccsessTeleport();
    game.RunSeconds(0.7f);
    game.Hold(kLeftCard);
    ASSERT_TRUE(game.RunUntil([] { return Scene::FindByName("ToBeContinuedObj").Get(); }));

    // The tap at 4.8 seconds comes too early and must do nothing in both runs. One run taps again
    // at about 5.1 and restarts at once; the other waits until 29.8 and sees the title return by
    // itself at about 30.
    game.RunSeconds(4.8f);
    game.Tap();
    game.RunSeconds(taps ? 0.3f : 25);
    EXPECT_FALSE(Scene::Root().Find("Title"));
    if (taps) game.Tap();
    game.RunSeconds(0.3f);
    EXPECT_TRUE(Scene::Root().Find("Title"));
    EXPECT_FALSE(Scene::FindByName("ToBeContinuedObj"));
  }
}

}  // namespace
