/*
 * Covers the pause, config and status windows: when they stop the game, what they save and whether
 * their texts fit. The windows are reached by taps as a player would, config through pause, and
 * the results are read from the clock, the audio parameters, the stored preferences and the laid
 * out texts. Sliders act while they are moved but are stored on closing, whereas toggles are
 * stored with the tap. The layout tests load the archer with mods first, so that the windows are
 * measured with long texts.
 */
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/PressTarget.h"
#include "platform/widgets/Ui.h"
#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "support/InRun.h"
#include "support/Windows.h"
#include "ui/AccsessUI.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"
#include "world/TapStartRoot.h"

namespace {

using namespace Windows;

std::string InPause(std::string_view part) { return Concat("MainUI/PauseWindow/Pause_Status_Root/", part); }
std::string InConfig(std::string_view part) { return Concat("MainUI/ConfigWindow/Config_Root/ButtonRoot/", part); }

void OpenConfig(TestGame& game) {
  game.PassTitle();
  game.Tap(kPauseButton);
  game.Tap(InPause("ConfigButton"));
  game.RunSeconds(0.3f);
}

TEST(PauseWindow, StopsTheGameButNotDuringACharge) {
  TestGame game;
  game.PassTitle();
  game.Tap(kPauseButton);
  EXPECT_TRUE(Time::IsStopped());
  EXPECT_FALSE(game.At(InPause("RestartButton"))->IsActive()) << "there is no run to give up at the base";
  game.Tap(InPause("PauseEndButton"));
  EXPECT_FALSE(Time::IsStopped());

  game.Tap();
  game.Run(10);
  game.Press(game.Field());
  ASSERT_TRUE(PlayerBase::Instance->b_Chargeng);
  // Finger 0 is still charging on the field, so the tap on the pause button comes from finger 1
  // and must be ignored.
  game.Press(game.MiddleOf(kPauseButton), 1);
  game.Release(1);
  EXPECT_FALSE(Time::IsStopped());
}

/// Another window that closes under the pause sets the game going as it does, but the pause stops it again at once.
TEST(PauseWindow, HoldsTheGameStoppedWhateverClosesUnderIt) {
  TestGame game;
  game.PassTitle();
  game.Tap(kPauseButton);
  TapStartRoot::Instance->WindowClose();
  game.Run();
  EXPECT_TRUE(Time::IsStopped());
  EXPECT_FALSE(TestGame::HasControl());
  game.Tap(InPause("PauseEndButton"));
  EXPECT_FALSE(Time::IsStopped());
  EXPECT_TRUE(TestGame::HasControl());
}

TEST(PauseWindow, RestartTakesTwoSecondsAndLeavesNoContinue) {
  TestGame game;
  InRun::EnterQuietFloor(game);
  MainManager::Instance->RedGem = 1;
  // The short hold time set for other buttons must not shorten this one, which keeps its own two
  // seconds.
  ConfigHolder::Instance->FillButtonSubmitTime = 0.1f;
  game.Tap(kPauseButton);
  game.Hold(InPause("RestartButton"), 1.9f);
  EXPECT_TRUE(MainUI::Instance->on_Pause);
  // The filled part carries over from the first hold: 1.9 and 0.2 make 2.1 seconds, past the
  // limit.
  game.Hold(InPause("RestartButton"), 0.2f);
  EXPECT_TRUE(game.RunUntil([] { return GameOverWindow::Instance->WindowElaseWaiting; }));
  EXPECT_FALSE(MainManager::Instance->HoldsAnyGem());
}

TEST(ConfigWindow, SlidersActAtOnceAndAreSavedOnClosing) {
  TestGame game;
  OpenConfig(game);
  const auto slide = [&](std::string_view slider, float share) {
    // Taps the track at half its height. A share is a part of the track's width, so -0.02 and 1.02
    // land just outside its ends and must give the lowest and highest values.
    game.Tap(Ui::ScreenRect(*game.At(InConfig(Concat(slider, "/Track")))).At({share, 0.5f}));
  };
  // The volume is not linear in decibels: 0.355 counts as 35 and gives -13, where a straight line
  // from -80 to 20 would give -45.
  for (const auto& [share, decibels] : {std::pair{-0.02f, -80}, {1.02f, 20}, {0.355f, -13}}) {
    slide("BGM_Slider", share);
    EXPECT_EQ(Audio::Parameter("bgm_volume"), decibels);
  }
  slide("SubmitTime_Slider", 0.4f);
  EXPECT_EQ(TextAt(InConfig("SubmitTime_Slider/SubmitTime_Count")).Text, "1.2Sec");
  slide("SubmitTime_Slider", -0.02f);
  slide("SE_Slider", 0.505f);
  slide("DeadMagin_Slider", 1.02f);
  // The sliders have acted but nothing is stored yet. The fallback of 100 differs from 35, so a
  // missing entry passes here, while the fallback of 0 below would fail.
  EXPECT_NE(Prefs::GetFloat("BGM_volume", 100), 35);

  game.Tap(kConfigClose);
  EXPECT_EQ(Prefs::GetFloat("BGM_volume", 0), 35);
  EXPECT_EQ(Prefs::GetFloat("SE_volume", 0), 50);
  EXPECT_EQ(Prefs::GetFloat("DeadMagin", 0), ConfigHolder::kDeadMargin.Max);
  EXPECT_EQ(Prefs::GetFloat("FillButtonSubmitTime", 0), ConfigHolder::kHoldTime.Min);
}

TEST(ConfigWindow, TogglesAreSavedAtOnceAndTheLanguageChangesTheOpenWindows) {
  TestGame game;
  OpenConfig(game);
  // The button's name, the key it is stored under, the value after one tap and the label then
  // shown. The first key differs from its button's name.
  const std::tuple<std::string, std::string, int, std::string> toggles[] = {
      {"Graphic", "GraphicQuality", 0, "OFF"},
      {"MoveInvert", "MoveInvert", 1, "ON"},
      {"AimInvert", "AimInvert", 1, "ON"},
      {"Language", "LanguageID", 0, "日本語"},
  };
  for (const auto& [name, key, saved, shown] : toggles) {
    const std::string button = InConfig(Concat("B_", name, "_Root/Button_", name));
    game.Tap(button);
    // The fallback of -1 is none of the expected values, so a toggle that stored nothing fails.
    EXPECT_EQ(Prefs::GetInt(key, -1), saved) << name;
    EXPECT_EQ(TextAt(Concat(button, "/Button_", name, "_SettingText")).Text, shown);
    EXPECT_EQ(game.At(Concat(button, "/Lit"))->IsActive(), shown == "ON") << name;
  }
  // The pause window lies open under this one and has to change its language as well.
  EXPECT_EQ(TextAt(InPause("Title")).Text, "ポーズ");
  EXPECT_EQ(TextAt(InConfig("BGM_Text")).Text, "音楽");
}

// Walks the tree and skips whatever is inactive together with all below it. Texts must fit their
// boxes and lie whole on the screen, and anything that can be pressed must measure at least 80 on
// its shorter side.
void ExpectAllFits(const Object& object, std::string_view window) {
  if (!object.IsActive()) return;
  const Rect area = Layout::OnScreen(object).Area;
  if (const Ref<UiText> text = object.Get<UiText>(); text && !text->Text.empty()) {
    EXPECT_TRUE(text->LaidOutIn(area.Size()).Fits(area.Size())) << window << ": " << object.Name << ": " << text->Text;
    const Rect place = Ui::ScreenRect(object);
    // The overlap with the screen equals the text's own rectangle only if no part of it sticks
    // out.
    EXPECT_EQ(place.Intersection({{}, Screen::PointerSize()}), place) << window << ": " << object.Name;
  }
  if (object.Get<PressTarget>()) {
    EXPECT_GE(std::min(area.Size().X, area.Size().Y), 80) << window << ": " << object.Name;
  }
  for (const Object* child : object.Children()) ExpectAllFits(*child, window);
}

TEST(InRunWindows, TheLongestTextsFitInBothLanguagesAndButtonsSuitAFinger) {
  using enum ConfigHolder::SetLanguage;
  // Two pairs rather than all four combinations: Japanese on the reference screen and English on
  // the landscape one.
  for (const auto& [language, screen] : {std::pair{Japanese, Screens::kReference}, {English, Screens::kLandscape}}) {
    TestGame game({.ScreenSize = screen, .Language = language});
    InRun::EnterQuietFloor(game);
    InRun::LoadWithMods(InRun::DropItem(game, 1));
    InRun::WearEveryMod();
    const std::string stats = AccsessUI::ModStatusGet();
    // Pins the length of the list, so the test cannot pass merely because some mods were missing
    // from the text.
    ASSERT_EQ(std::count(stats.begin(), stats.end(), '\n'), 34);
    // The check runs for each window the tour reports, and its name goes into the failure message.
    InRun::TourWindows(game, [](std::string_view window) {
      ExpectAllFits(MainUI::Instance->Self(), window);
      ExpectAllFits(*MainUI::Instance->StatusWindow, window);
    });
  }
}

TEST(StatusWindow, TheWornItemsSetTheirNamesAndModsAtOneSizeAndSpacing) {
  TestGame game;
  InRun::EnterQuietFloor(game);
  InRun::WearEveryMod();
  game.Tap(kPauseButton);
  game.Tap(InPause("EquipButton"));
  game.Run(2);

  // Names and mods are compared separately, so the two parts may differ from each other in size
  // but not between the three slots.
  for (const std::string_view part : {"NameText", "ModText"}) {
    std::vector<const TextLayout*> columns;
    for (const std::string_view slot : {"B", "C", "A"}) {
      const Object& text = *MainUI::Instance->StatusWindow->Require(Concat(slot, "_Equip_Root/", slot, "_", part));
      const Vec2 box = Layout::OnScreen(text).Area.Size();
      columns.push_back(&text.Get<UiText>()->LaidOutIn(box));
      EXPECT_TRUE(columns.back()->Fits(box)) << slot << part;
    }
    for (const TextLayout* column : columns) {
      // Fitting alone would let a slot with longer text shrink by itself. Comparing with the first
      // column is enough to make all three equal.
      EXPECT_EQ(column->Size(), columns.front()->Size()) << part;
      EXPECT_FLOAT_EQ(column->LineHeight(), columns.front()->LineHeight()) << part;
    }
  }
}

}  // namespace
