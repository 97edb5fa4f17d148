/*
 * Photographs windows of the base and of a run, once for each View in the list at the end. A test
 * first calls Begin, which builds the game that Shoot then runs and photographs, then drives the
 * interface from one window to the next. The steps build on each other, because a window left open
 * is the starting point of the next tap.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyManager.h"
#include "support/Windows.h"
#include "ui/BaseUIs.h"
#include "ui/CardUI.h"
#include "ui/MainUI.h"
#include "ui/RunEnd.h"

namespace {

using namespace Windows;
using enum ConfigHolder::SetLanguage;

struct View {
  const char* Name;
  Vec2 ScreenSize;
  ConfigHolder::SetLanguage Language;
};

class WindowShots : public testing::TestWithParam<View> {
 protected:
  // The view's screen and language replace whatever the options held, so a test passes only things
  // such as saved values or the mode. The game lives in the fixture, and the reference is good
  // until the test ends or Begin is called again.
  TestGame& Begin(GameOptions options = {}) {
    options.ScreenSize = GetParam().ScreenSize;
    options.Language = GetParam().Language;
    return Game.emplace(options);
  }

  // Begin has to come first, since the game is empty until then. The delay runs before the
  // picture, which gives a window time to open.
  void Shoot(std::string_view name, float afterSeconds = 0.5f) {
    Game->RunSeconds(afterSeconds);
    Game->Shot(Concat("window-", name, "-", GetParam().Name));
  }

 private:
  std::optional<TestGame> Game;
};

TEST_P(WindowShots, TitleAndBase) {
  TestGame& game = Begin({.Saved = {{"BossEncounted", 5}, {"BossTrainingUnlock1", 1}, {"DavoDidav", 2480}}});
  Shoot("title", 7);
  game.PassTitle();
  BaseUIs::Instance->LifeUpperWindowPop();
  Shoot("life-up");
  BaseUIs::Instance->LifeUpperWindowCloseStart();
  BaseUIs::Instance->BossTrainingWindowPop();
  Shoot("training");
  game.Hold(BossButton(3));
  Shoot("unlock");
  // The last two, for which there is no room below.
  for (const int boss : {4, 5}) {
    // The window of the boss before is still open here and has to be closed before the next button
    // is held.
    game.Tap(kUnlockClose);
    game.Hold(BossButton(boss));
    Shoot(Concat("unlock-", boss));
  }
  RunEnd::StartFinish("Training\nClear");
  Shoot("training-clear", 4.5f);
}

TEST_P(WindowShots, Cards) {
  TestGame& game = Begin();
  game.EnterFloor(3, 1);
  game.RunSeconds(4);
  MainUI::Instance->AccsessTeleport();

  // The longest description, beside the widest line.
  while (CardUI::Instance->Card_ID_L != 19 || CardUI::Instance->Card_ID_R != 16) CardUI::Instance->RandomCardSelect();
  game.RunSeconds(0.7f);
  game.Press(game.MiddleOf(kRightCard));
  Shoot("cards", 0.4f);
  // Counted from the picture before, so this one is taken 1.45 seconds after the press.
  Shoot("wipe", 1.05f);
}

TEST_P(WindowShots, EndOfARun) {
  TestGame& game = Begin({.Saved = {{"DavoDidav", 2480}}});
  game.EnterFloor(3, 4);
  game.RunSeconds(4);
  MainManager::Instance->YellowGem = MainManager::Instance->BlueGem = 1;
  Fall(game);
  Shoot("continue");
  game.Hold(kContinueYes);
  Shoot("resume", 2.5f);
  game.Tap();

  // The first fall was answered with a continue; this second one goes on to the results.
  CountALongRun();
  Fall(game);
  Shoot("results", 2.5f);
  CloseResults(game);
  Shoot("davodidav");
  game.Hold(kAdvertButton);
  Shoot("advert", 2);
  game.RunSeconds(3.1f);
  game.Hold(kCountButton);
  Shoot("counting", 4);
}

TEST_P(WindowShots, EquipTutorial) {
  TestGame& game = Begin({.Saved = {{"EquipTutorial", 0}}});
  game.EnterFloor(1, 1);
  game.RunSeconds(4);
  EnemyManager::Instance->EnemyPool->DestroyChildren();
  Shoot("tutorial-1");
  game.Hold(kBagButton);
  Shoot("tutorial-2");
  game.Tap(BagSlot(0));
  Shoot("tutorial-3");
}

TEST_P(WindowShots, TrialEnd) {
  Begin({.Mode = MainManager::BuildMode::Trial}).EnterFloor(3, 1);
  Shoot("trial-end", 7);
}

// The empty prefix leaves names such as WindowShots.Cards/en. The view's name also ends the
// picture's file name, so two views must not share one.
INSTANTIATE_TEST_SUITE_P(, WindowShots,
                         testing::Values(View{"en", Screens::kReference, English},
                                         View{"jp", Screens::kReference, Japanese},
                                         View{"tall", Screens::kTall, Japanese},
                                         View{"tablet", Screens::kTablet, English},
                                         View{"landscape", Screens::kLandscape, English}),
                         [](const auto& view) { return view.param.Name; });

}  // namespace
