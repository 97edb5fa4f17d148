/*
 * Photographs the language picker as a newcomer meets it and the developer tools on a floor.
 */
#include <gtest/gtest.h>

#include "support/TestGame.h"
#include "support/Windows.h"

namespace {

TEST(Shots, LanguagePicker) {
  TestGame game({.Newcomer = true});
  game.RunSeconds(12);
  game.Shot("picker");
  for (const char* language : {"Japanese", "English"}) {
    game.Tap(Concat("LanguageSetUI/Window/", language));
    game.RunSeconds(0.7f);
    // The finger stays down until after the shot, so the picture shows the button while it is
    // pressed.
    game.Press(game.MiddleOf(Windows::kPickerSubmit));
    game.RunSeconds(0.6f);
    game.Shot(Concat("picker-", language));
    game.Release();
  }
}

TEST(Shots, DeveloperTools) {
  TestGame game({.Mode = MainManager::BuildMode::Develop});
  game.EnterFloor(1, 3);
  game.RunSeconds(4);
  game.Tap(Windows::kDeveloperButton);
  game.Run(4);
  game.Shot("developer-tools");
}

}  // namespace
