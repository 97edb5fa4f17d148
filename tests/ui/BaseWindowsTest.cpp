/*
 * Plays the base's windows by touch, from a save that sets what the player owns and has met. Open
 * passes the title and pops a window; the tests then hold and tap its buttons and compare the
 * saved values, the running game and what is drawn. The training tests also follow a fight to its
 * results and back to the base, and check that closing windows, pauses and wipes cannot cross each
 * other.
 */
#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "platform/widgets/Ui.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiText.h"
#include "platform/widgets/text/RichText.h"
#include "player/PlayerBase.h"
#include "support/Windows.h"
#include "ui/BaseUIs.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"

namespace {

using namespace Windows;

constexpr std::string_view kUnlockPrice = "BaseUIs/Training/Frame/Unlock/Frame/Plate/Price/Count";
constexpr std::string_view kUnlockPanel = "BaseUIs/Training/Frame/Unlock/Frame/Plate";
constexpr std::string_view kLifePrice = "BaseUIs/LifeUp/Frame/Price/Count";

void Open(TestGame& game, void (BaseUIs::*window)()) {
  game.PassTitle();
  // Called directly instead of walking the archer there. The wait afterwards lets the window
  // finish opening before it is touched.
  std::invoke(window, *BaseUIs::Instance);
  game.RunSeconds(0.4f);
}

void OpenUnlockPanel(TestGame& game, int boss) {
  game.Hold(BossButton(boss));
  game.RunSeconds(0.3f);
}

/// The colour in which a price is drawn: the run's for one that cannot be paid.
constexpr Color kUnpayable{1, 0, 0x55 / 255.0f, 1};

Color PriceColour(std::string_view path) {
  const UiText& text = TextAt(path);
  std::vector<RichChar> chars;
  ParseRichText(text.Text, chars);
  // A colour tag on the first character wins over the text's own colour, which also serves for an
  // empty text.
  return chars.empty() ? text.Color : chars.front().Tag.value_or(text.Color);
}

float LockFill(int boss) { return TestGame::At(BossButton(boss))->Require<UiImage>("Lock/Image")->FillAmount; }

TEST(Training, ABossThatWasMetUnlocksAtItsPrice) {
  // The second boss costs 2000, so the first round is one short and the second pays exactly and
  // ends at 0.
  for (const int held : {1999, 2000}) {
    TestGame game({.Saved = {{"BossEncounted", 3}, {"DavoDidav", held}}});
    Open(game, &BaseUIs::BossTrainingWindowPop);
    // Three bosses met shows the third row and still hides the fourth.
    EXPECT_TRUE(IsShown(BossButton(3)));
    EXPECT_FALSE(IsShown(BossButton(4)));

    const bool canPay = held == 2000;
    OpenUnlockPanel(game, 2);
    EXPECT_EQ(LockFill(2), 0.72f);
    EXPECT_EQ(PriceColour(kUnlockPrice), canPay ? kWhite : kUnpayable);
    game.Hold(kUnlockButton);
    EXPECT_EQ(Prefs::GetInt("BossTrainingUnlock2"), canPay ? 1 : 0);
    EXPECT_EQ(Prefs::GetInt("DavoDidav"), canPay ? 0 : held);
    EXPECT_EQ(MainUI::Instance->CardText->Text, canPay ? "0" : "1999");
  }
}

TEST(Training, AnUnlockHoldThatOutlastsItsPanelBuysNothing) {
  TestGame game({.Saved = {{"BossEncounted", 1}, {"DavoDidav", 500}}});
  Open(game, &BaseUIs::BossTrainingWindowPop);
  OpenUnlockPanel(game, 1);
  game.Press(game.MiddleOf(kUnlockButton));
  // Shorter than the 1.1 seconds that complete a hold elsewhere, so nothing is bought yet.
  game.RunSeconds(0.9f);
  // A second finger taps outside the panel and closes it while the first still holds. By its
  // release the first has been down for over 1.3 seconds, enough to buy if the hold had gone on
  // counting.
  game.Press({10, 10}, 1);
  game.Release(1);
  game.RunSeconds(0.4f);
  game.Release();
  EXPECT_EQ(MainManager::Instance->DavoDidav, 500);
  EXPECT_EQ(LockFill(1), 1);

  // Opening the panel again shows that the broken-off hold left nothing stuck.
  OpenUnlockPanel(game, 1);
  EXPECT_TRUE(IsShown(kUnlockButton)) << "the buttons still work";
}

TEST(Training, TheUnlockPanelStandsInTheMiddleAndLeavesTheChosenBossTheHintAndCloseInView) {
  TestGame game({.Saved = {{"BossEncounted", 5}}});
  Open(game, &BaseUIs::BossTrainingWindowPop);
  const Rect window = Ui::ScreenRect(*game.At("BaseUIs/Training/Frame"));
  const Rect hint = Ui::ScreenRect(*game.At("BaseUIs/Training/Frame/Hint"));
  const Rect close = Ui::ScreenRect(*game.At("BaseUIs/Training/Frame/CloseButton"));
  // The last goes back below, from above.
  for (const int boss : {1, 2, 3, 4, 5, 3}) {
    OpenUnlockPanel(game, boss);
    const Rect panel = Ui::ScreenRect(*game.At(kUnlockPanel));
    const Ref<Object> row = game.At(BossButton(boss));
    // Y grows upwards, so a panel whose top is under the row's bottom hangs below it. That is
    // expected for bosses 1 to 3, and 4 and 5 have it above.
    EXPECT_EQ(panel.Max.Y < Ui::ScreenRect(*row).Min.Y, boss <= 3) << "hangs below where there is room " << boss;
    EXPECT_NEAR(panel.Centre().X, window.Centre().X, 0.5f) << boss;
    EXPECT_FALSE(panel.Overlaps(hint)) << boss;
    EXPECT_FALSE(panel.Overlaps(close)) << boss;
    // Clear of the window's frame, in which the gold edge is drawn.
    EXPECT_GT(panel.Min.Y, window.Min.Y + 24) << boss;
    // Fractions of the row, near two opposite corners and in the middle. A touch at each must
    // reach the row itself, with neither the panel nor anything else on top.
    for (const Vec2 point : {Vec2{0.05f, 0.1f}, {0.5f, 0.5f}, {0.95f, 0.9f}}) {
      const Ref<Object> hit = Ui::HitAt(Ui::ScreenRect(*row).At(point));
      EXPECT_TRUE(hit == row) << "boss " << boss << " lies under " << (hit ? hit->Name : "nothing");
    }
    game.Tap(kUnlockClose);
    game.RunSeconds(0.3f);
  }
}

TEST(Training, AnUnlockedBossIsFoughtAndPaysNoDavoDidav) {
  TestGame game({.Saved = {{"BossEncounted", 2}, {"BossTrainingUnlock2", 1}}});
  Open(game, &BaseUIs::BossTrainingWindowPop);
  // With the boss already unlocked, the hold starts the training instead of opening the price
  // panel. The tap on close comes too late and must not give control back.
  game.Hold(BossButton(2));
  game.Tap("BaseUIs/Training/Frame/CloseButton");
  EXPECT_FALSE(MainManager::Instance->b_ControllEnable) << "it is too late to back out";

  // The clock starts counting once the fight is on, so this waits out the wipe.
  ASSERT_TRUE(game.RunUntil([] { return GameOverWindow::Instance->TimeCountEnabled; }));
  EXPECT_TRUE(Scene::FindByName("BossEnemy"));
  EXPECT_FALSE(IsShown(BossButton(2)));

  Fall(game);
  CloseResults(game);
  ASSERT_TRUE(game.RunUntil([] { return MainManager::Instance->b_ControllEnable; }));
  EXPECT_EQ(game.Logged("TearsWindowOpen"), 0);
  EXPECT_FALSE(MainManager::Instance->BossTrainingMode);
}

TEST(Training, ATrainingStartedAsItsWindowClosesKeepsThePlayersHandsOff) {
  // Fingers can close the window, which gives control back, and fire a boss's hold in the frames that follow; a second
  // finger may tap the pause button just before the hold fires, or during the wipe.
  for (const bool pausedFirst : {false, true}) {
    SCOPED_TRACE(pausedFirst ? "paused as the hold fires" : "paused in the wipe");
    TestGame game({.Saved = {{"BossEncounted", 1}, {"BossTrainingUnlock1", 1}}});
    Open(game, &BaseUIs::BossTrainingWindowPop);
    BaseUIs::Instance->BossTrainingWindowCloseStart();
    // One frame leaves the window still closing, which is the gap in which a boss's hold can fire.
    game.Run(1);
    if (pausedFirst) {
      game.Tap(kPauseButton);
      ASSERT_TRUE(MainUI::Instance->on_Pause);
    }
    // Stands in for the hold firing, at a moment that touches could hardly hit exactly.
    BaseUIs::Instance->BossTrainingStart(1);
    ASSERT_TRUE(MainManager::Instance->BossTrainingMode);
    EXPECT_FALSE(MainUI::Instance->on_Pause) << "the training takes over from the pause";

    game.Tap(kPauseButton);
    EXPECT_FALSE(MainUI::Instance->on_Pause) << "no pause during the wipe, which would end under it";
    ASSERT_TRUE(game.RunUntil([] { return GameOverWindow::Instance->TimeCountEnabled; }));
    // A pause left over from before the wipe would show here as stopped time or an open window.
    EXPECT_FALSE(Time::IsStopped());
    EXPECT_FALSE(IsShown("MainUI/PauseWindow"));
  }
}

TEST(LifeUp, TwoIncreasesReachTheCap) {
  TestGame game({.Saved = {{"DavoDidav", 9000}}});
  Open(game, &BaseUIs::LifeUpperWindowPop);
  // The prices follow each other, 100 and then 500, which takes 9000 down to 8400.
  for (const char* price : {"100", "500"}) {
    EXPECT_EQ(TextAt(kLifePrice).Text, price);
    game.Hold(kBuyLife);
  }
  EXPECT_EQ(TextAt(kLifePrice).Text, "---");
  EXPECT_FALSE(IsShown(kBuyLife));
  EXPECT_EQ(PlayerBase::Instance->PlayerLife, 10);
  EXPECT_EQ(Prefs::GetInt("LifeAdd_Tears"), 2);
  EXPECT_EQ(Prefs::GetInt("DavoDidav"), 8400);

  game.Tap("BaseUIs/LifeUp/Frame/CloseButton");
  game.RunSeconds(0.3f);
  EXPECT_FALSE(IsShown(kLifePrice));
  // Closing the window must bring back the normal speed of time as well as control.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(MainManager::Instance->b_ControllEnable);
}

TEST(LifeUp, NothingIsSoldWithoutThePriceOrPastThePriceList) {
  // The first player is one short of the price of 100. The second could pay nearly anything but
  // has bought 50 increases already, beyond the end of the list.
  for (const auto& [held, bought] : {std::pair{99, 0}, {99999999, 50}}) {
    TestGame game({.Saved = {{"DavoDidav", held}, {"LifeAdd_Tears", bought}}});
    Open(game, &BaseUIs::LifeUpperWindowPop);
    game.Hold(kBuyLife);
    // Asks for the purchase without the button too, so the refusal has to come from the method
    // itself.
    BaseUIs::Instance->LifeAddSubmit_DavoDidav();
    EXPECT_EQ(MainManager::Instance->DavoDidav, held);
  }
}

}  // namespace
