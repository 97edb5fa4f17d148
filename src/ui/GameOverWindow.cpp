/*
 * Stops the game at the end of a run and types out its statistics as a column of labels and a
 * column of values. GameOverWindow_Enabled composes both and starts the opening animation,
 * WindowPopAnimEnded lets the typing and the close button begin, and a full hold leads to
 * WindowCloseStart. WindowElased then hides the window, and time runs again once the tier window
 * is done as well. TimeFloatToString has to run before the opening, because the columns take the
 * finished string and not the clock.
 */
#include "ui/GameOverWindow.h"

#include "core/ClockText.h"
#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "core/WayOn.h"
#include "enemies/bosses/BossGage.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiText.h"
#include "ui/MainUI.h"
#include "ui/TierUIRoot.h"

namespace {

constexpr int kFirstLabelText = 15;

/// Appends the next character of `whole`, which in UTF-8 may be several bytes.
void TypeCharacter(const std::string& whole, size_t& typed, UiText& text) {
  // Bytes of the form 10xxxxxx belong to the character before them. For "é", C3 A9, the test on A9
  // gives 80, so both bytes are added in one call and the text never ends in half a character.
  const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
  if (typed == whole.size()) return;
  do {
    text.Text += whole[typed++];
  } while (typed < whole.size() && continuesCharacter(whole[typed]));
}

}  // namespace

void GameOverWindow::Describe(Schema<GameOverWindow>& schema) {
  schema.Field("WindowTitletext", &GameOverWindow::WindowTitletext)
      .Method("WindowPopAnimEnded", &GameOverWindow::WindowPopAnimEnded)
      .Method("CloseButton_PushDown", &GameOverWindow::CloseButton_PushDown)
      .Method("CloseButton_PushUp", &GameOverWindow::CloseButton_PushUp)
      .Method("WindowElased", &GameOverWindow::WindowElased);
}

void GameOverWindow::OnCreate() {
  if (!Instance.Claim(*this)) return;
  MainWindow = Require("GameOverWindow");
  ResultText1 = Require<UiText>("GameOverWindow/Texts/Text1");
  ResultText2 = Require<UiText>("GameOverWindow/Texts/Text2");
  ButtonFill = Require<UiImage>("GameOverWindow/GameOver_CloseButton/ButtonFill");
  Anim = Require<Animator>();
  WayOn::WaitsWhileShown(*this, *MainWindow, [this] { Dismiss(); });
}

void GameOverWindow::OnFrame() {
  const float holdTime = ConfigHolder::Instance->FillButtonSubmitTime;
  // The timer counts real time, so the hold works although the window has set the time scale to
  // zero.
  if (PushTime.Advance(ButtonPush, holdTime)) WindowCloseStart();
  ButtonFill->FillAmount = PushTime.Fill(holdTime);

  // One character per column and frame, so the shorter column is finished first and then stays as
  // it is.
  if (ButtonEnabled) {
    TypeCharacter(SetContentsText, ContentsTextCount, *ResultText1);
    TypeCharacter(SetCountText, CountTextCount, *ResultText2);
  }
  if (TimeCountEnabled) Count_GameTime = std::min(Count_GameTime + Time::RealDelta(), kLongestClock);
}

void GameOverWindow::GameOverWindow_Enabled(std::string_view SetTitle) {
  BossGage::Instance->UI_Elase();
  WindowTitletext->Text = SetTitle;
  ResultText1->Text.clear();
  ResultText2->Text.clear();
  ContentsTextCount = CountTextCount = 0;
  ComposeColumns();

  Time::SetScale(0);
  ButtonPush = false;
  PushTime.Reset();
  Anim->Restart("GameOverWindow_POP");
  WindowPopAnimEnd = false;
  MainWindow->SetActive(true);
  WindowElaseWaiting = true;
}

void GameOverWindow::ComposeColumns() {
  const MainManager& run = *MainManager::Instance;
  const std::array values{Concat(run.AreaCount, "-", run.FloorCount),
                          GameTimeString,
                          Concat(Count_DestroyEnemy),
                          Concat(Count_Damage),
                          Concat(Count_DamageTaken),
                          Concat(Count_GetGold),
                          Concat(Count_GetTE),
                          Concat(Count_WeaponGet)};
  SetContentsText.clear();
  SetCountText.clear();
  // Labels are consecutive text rows in the order of the values: the area and floor take row 15,
  // the clock 16, and the last of the eight 22. A value added or moved in the array needs its
  // label at the same place.
  int label = kFirstLabelText;
  for (const std::string& value : values) {
    SetContentsText += Concat(MainManager::LanguageTextSearch2(label++), "\n");
    SetCountText += Concat(": ", value, "\n");
  }
}

void GameOverWindow::TimeFloatToString() { GameTimeString = ClockText(Count_GameTime, "m", "s"); }

void GameOverWindow::GameOverReset() {
  TimeCountEnabled = false;
  Count_DestroyEnemy = Count_Damage = Count_DamageTaken = Count_GetGold = Count_GetTE = Count_WeaponGet = 0;
  Count_GameTime = 0;
  GameTimeString.clear();
}

// Leaves the time scale alone, unlike the normal way out through AwaitDavoDidavWindow, so the
// caller has to see to it that time runs again.
void GameOverWindow::Dismiss() {
  MainWindow->SetActive(false);
  ButtonEnabled = ButtonPush = false;
  WindowElaseWaiting = false;
}

void GameOverWindow::WindowPopAnimEnded() { WindowPopAnimEnd = ButtonEnabled = true; }

void GameOverWindow::CloseButton_PushDown() {
  // The opening clears WindowPopAnimEnd and the closing clears ButtonEnabled, so a press counts
  // only between the two animations.
  if (!WindowPopAnimEnd || !ButtonEnabled) return;
  MainUI::Instance->StatusWindow->SetActive(false);
  ButtonPush = true;
  MainUI::ButtonSE3();
}

void GameOverWindow::CloseButton_PushUp() { ButtonPush = false; }

void GameOverWindow::WindowCloseStart() {
  const MainManager& run = *MainManager::Instance;
  if (run.IsTrial()) MainManager::isResetEnabled = true;
  Anim->Play("GameOverWindow_Close");
  // Also ends the typing in OnFrame, so a text that is not yet complete stays cut off while the
  // window closes.
  ButtonEnabled = false;
  ButtonPush = false;
  PushTime.Reset();
  MainUI::ButtonSE2();
  if (TierUIRoot::PaysThisRun()) TierUIRoot::Instance->TearsWindowOpen();
}

void GameOverWindow::WindowElased() {
  Anim->Play("GameOverWindow_Wait");
  MainWindow->SetActive(false);
  Start(AwaitDavoDidavWindow());
}

Routine GameOverWindow::AwaitDavoDidavWindow() {
  while (TierUIRoot::Instance->UI_ElaseWaiting) co_await NextFrame();
  // Cleared only after the loop, so whoever waits on this flag also waits for the tier window.
  WindowElaseWaiting = false;
  Time::SetScale(1);
}
