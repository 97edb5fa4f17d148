/*
 * Photographs the windows of a run in several languages and screen shapes, then the counters of
 * the main screen with large numbers in them. ShootWindows starts a new game for each
 * configuration, so nothing dropped or worn carries over to the next. It leaves the walk to
 * InRun::TourWindows, whose callback takes one picture at each stop.
 */
#include <gtest/gtest.h>

#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "support/InRun.h"
#include "support/Windows.h"
#include "ui/MainUI.h"

namespace {

using Language = ConfigHolder::SetLanguage;

void ShootWindows(const GameOptions& options, std::string_view label, bool fullest) {
  TestGame game(options);
  InRun::EnterQuietFloor(game);
  for (size_t i = 0; i < 6; ++i) {
    // The slots run 1, 2, 0, 1, 2, 0, so two items of each kind lie beside the archer.
    Object& item = InRun::DropItem(game, (i + 1) % 3);
    if (fullest) InRun::LoadWithMods(item);
  }
  if (fullest) InRun::WearEveryMod();
  // The window comes first in the file name, so a tour labelled "tall" gives "pause-tall" and
  // "bag-selected-tall".
  InRun::TourWindows(game, [&](std::string_view window) { game.Shot(Concat(window, "-", label)); });
}

TEST(Shots, InRunWindows) {
  for (Language language : {Language::Japanese, Language::English}) {
    ShootWindows({.Language = language}, NameOf(language), false);
    ShootWindows({.Language = language}, Concat(NameOf(language), "-fullest"), true);
  }
  ShootWindows({.ScreenSize = Screens::kTall}, "tall", true);
  ShootWindows({.ScreenSize = Screens::kTablet, .Language = Language::Japanese}, "tablet", true);
  ShootWindows({.ScreenSize = Screens::kLandscape}, "landscape", true);
}

TEST(Shots, Counters) {
  TestGame game;
  MainManager::Instance->YellowGem = MainManager::Instance->BlueGem = 1;
  InRun::EnterQuietFloor(game);
  MainUI::Instance->CardText->Text = "10: WHEEL OF FORTUNE";
  PlayerBase::Instance->InGameMoney = 12500;
  PlayerBase::Instance->MoneyReload();
  PlayerBase::Instance->WeaponModsList[2]->Require<WeaponMods>()->Mod_AddArrowStock = 30;
  PlayerBase::Instance->PlayerStatusReload();
  InRun::DropItem(game, 0);
  MainUI::Instance->AUI_AllDestroy_Pop();
  game.Press(game.MiddleOf(Windows::kUseButton));
  game.RunSeconds(0.6f);
  game.Shot("counters");
}

}  // namespace
