/*
 * Plays the story's last scenes and films them at fixed moments. The tests share one road, Arrive,
 * EarnOblivex and FireFinalShot, and the gems given to Arrive tell the bad ending from the true
 * one. The staff roll is awaited before it is filmed, so its moments count from there.
 */
#include <gtest/gtest.h>

#include "support/Story.h"

namespace {

using namespace Story;

/// Takes a picture at each of some real seconds from now.
void Film(TestGame& game, std::string_view scene, std::initializer_list<float> moments) {
  float now = 0;
  char frame = 'a';
  for (const float moment : moments) {
    // Moments count from the call, so only the difference is run: {3, 6, 10.1} runs 3, 3 and 4.1
    // seconds. They have to ascend.
    game.RunSeconds(moment - now);
    now = moment;
    game.Shot(Concat("story-", scene, "-", std::string(1, frame++)));
  }
}

TEST(StoryShots, ZezaFallsAndTimeIsTurnedBack) {
  TestGame game;
  Arrive(game, kNoGreenGem);
  Film(game, "arrival", {3, 6, 10.1f, 11.8f, 12.2f, 12.9f, 17.5f, 20, 23, 29});
  EarnOblivex(game);
  FireFinalShot(game);
  Film(game, "bad-ending", {0.5f, 2.6f, 4.5f, 6.5f, 7.3f, 12});
}

TEST(StoryShots, VozoIsUndoneAndTheFriendsGoHome) {
  TestGame game({.Saved = {{"StaffrollReach", 1}}});
  Arrive(game, kEveryGem);
  EarnOblivex(game);
  FireFinalShot(game);
  Film(game, "true-ending", {0.5f, 10.5f, 11.6f, 12.6f, 13.3f, 15, 17, 20, 21.9f, 24.5f});
  AwaitStaffRoll(game);
  Film(game, "staff-roll", {4, 14, 21, 32, 47, 61, 75, 89, 100, 110, 118, 129});
}

TEST(StoryShots, TheStaffRollInJapaneseOnOtherScreens) {
  for (const auto& [name, screen] : {std::pair{"tall", Screens::kTall}, std::pair{"wide", Screens::kLandscape}}) {
    TestGame game({.ScreenSize = screen, .Language = ConfigHolder::SetLanguage::Japanese});
    Arrive(game, kEveryGem);
    EarnOblivex(game);
    FireFinalShot(game);
    AwaitStaffRoll(game);
    Film(game, Concat("staff-roll-", name), {21, 60, 108, 129});
  }
}

}  // namespace
