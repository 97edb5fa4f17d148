/*
 * Runs the pause window, the status window and the hold that gives up a run. PauseON stops game
 * time and takes control from the archer, and PauseOFF undoes both, so the two must stay paired.
 * UI_Reload fills the windows' texts while they are still hidden, which leaves the open buttons
 * with little more than an activation. The status window hangs on the wipe's object, so both the
 * pause and the game over results can open it. FindPauseParts has to run before any of this, as
 * the other methods use its references unchecked.
 */
#include "core/MainManager.h"
#include "core/SceneChangeEffect.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "ui/AccsessUI.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"

namespace {

/// Giving up a run takes this long whatever the hold time is set to.
constexpr float kRestartHoldTime = 2;

// Rows of the mod sheet.
constexpr int kPauseLabel = 58;
constexpr int kStatusLabel = 59;
constexpr int kConfigLabel = 60;
constexpr int kResumeLabel = 61;
constexpr int kRestartLabel = 62;

/// A row of the interface's text sheet.
constexpr int kHoldHint = 25;

// Besides the compare window, a dead archer, disabled controls or b_Chargeng refuse the pause.
// PauseOFF always switches control on, so a pause begun with control off would end by granting it.
bool MayPause() {
  // Closing the pause would set time going with the compare window's preview still worn.
  if (AccsessUI::Instance->EquipWindowEnabled) return false;
  const PlayerBase& player = *PlayerBase::Instance;
  return player.PlayerLife > 0 && player.b_controll_enabled && !player.b_Chargeng;
}

// Area 1 with floor 0 is the base only outside a boss training.
bool IsAtHomeBase() {
  const MainManager& run = *MainManager::Instance;
  return run.AreaCount == 1 && run.FloorCount == 0 && !run.BossTrainingMode;
}

}  // namespace

void MainUI::DescribePause(Schema<MainUI>& schema) {
  schema.Field("RestartButton", &MainUI::RestartButton)
      .Method("PauseButtonPush", &MainUI::PauseButtonPush)
      .Method("PauseON", &MainUI::PauseON)
      .Method("PauseOFF", &MainUI::PauseOFF)
      .Method("RestartButtonPushDown", &MainUI::RestartButtonPushDown)
      .Method("RestartButtonPushUp", &MainUI::RestartButtonPushUp)
      .Method("EquipButtonPush", &MainUI::EquipButtonPush)
      .Method("Result_GameOverStatusPush", &MainUI::Result_GameOverStatusPush)
      .Method("EquipWindowClose", &MainUI::EquipWindowClose);
}

// RestartButton is not looked up here: it is the one part that DescribePause registers as a field.
void MainUI::FindPauseParts() {
  PauseWindowRoot = Require("PauseWindow");
  Object& pause = *PauseWindowRoot->Require("Pause_Status_Root");
  PauseStatus = StatusPanel::Find(pause, "P_");
  PauseTitleText = pause.Require<UiText>("Title");
  EquipText = pause.Require<UiText>("EquipButton/EquipButton_Text");
  ConfigText = pause.Require<UiText>("ConfigButton/ConfigButton_Text");
  RestartText = pause.Require<UiText>("RestartButton/RestartButton_Text");
  RestartHintText = pause.Require<UiText>("RestartButton/Hint");
  PauseEndText = pause.Require<UiText>("PauseEndButton/PauseEndButton_Text");
  RestartFill = pause.Require<UiImage>("RestartButton/RestartFill");

  StatusWindow = SceneChangeEffect::Instance->Require("StatusWindow");
  Status_Chara = StatusPanel::Find(*StatusWindow->Require("Status_Root"));
  // The order is that of WeaponModsList, since UI_Reload pairs the two by index. Swapping two
  // entries would show an item in another's panel.
  Status_Equips = {ItemPanel::Find(*StatusWindow->Require("B_Equip_Root"), "B_"),
                   ItemPanel::Find(*StatusWindow->Require("C_Equip_Root"), "C_"),
                   ItemPanel::Find(*StatusWindow->Require("A_Equip_Root"), "A_")};
}

void MainUI::PauseButtonPush() {
  if (on_Pause) return PauseOFF();
  if (MayPause()) PauseON();
  // Runs even when the pause was refused. At the home base there is no run to give up, so the
  // button is hidden.
  RestartButton->SetActive(!IsAtHomeBase());
}

void MainUI::PauseON() {
  MainManager::Instance->SetControl(false);
  on_Pause = true;
  // Comes before the window is activated, so that it opens with the present stats and language.
  UI_Reload();
  PauseWindowRoot->SetActive(true);
  RestartHoldCancel();
  ButtonSE1();
  Time::SetScale(0);
}

// Closes the status and config windows too, whichever was open, because neither may outlast the
// pause.
void MainUI::PauseOFF() {
  MainManager::Instance->SetControl(true);
  on_Pause = false;
  PauseWindowRoot->SetActive(false);
  StatusWindow->SetActive(false);
  ConfigWindow->SetActive(false);
  ConfigWindowPop = false;
  Time::SetScale(1);
  ButtonSE2();
}

void MainUI::RestartButtonPushDown() {
  ButtonSE3();
  RestartButtonPush = true;
}

void MainUI::RestartHoldCancel() {
  RestartButtonPush = false;
  RestartButtonPushTime.Reset();
}

void MainUI::RestartHoldUpdate() {
  // A window that closes under the finger may bring no release, so the press is dropped here.
  if (!PauseWindowRoot->IsActive()) RestartButtonPush = false;
  if (RestartButtonPushTime.Advance(RestartButtonPush, kRestartHoldTime)) Restarted();
  // Restarted resets the timer, so after a completed hold this draws the fill of a reset timer.
  RestartFill->FillAmount = RestartButtonPushTime.Fill(kRestartHoldTime);
}

void MainUI::Restarted() {
  // With no gemstone there is no continue.
  MainManager::Instance->GemReset();
  // Time and control come back before GameOver, so the end of the run does not begin at time scale
  // 0.
  PauseOFF();
  ButtonSE2();
  PlayerBase::Instance->GameOver(true);
  RestartHoldCancel();
}

void MainUI::UI_Reload() {
  PauseStatus.Reload();
  PauseTitleText->Text = MainManager::LanguageTextSearch(kPauseLabel);
  EquipText->Text = MainManager::LanguageTextSearch(kStatusLabel);
  ConfigText->Text = ConfigTitleText->Text = MainManager::LanguageTextSearch(kConfigLabel);
  PauseEndText->Text = MainManager::LanguageTextSearch(kResumeLabel);
  RestartText->Text = MainManager::LanguageTextSearch(kRestartLabel);
  // This hint is a row of the interface's sheet, hence LanguageTextSearch2; the labels above are
  // rows of the mod sheet.
  RestartHintText->Text = MainManager::LanguageTextSearch2(kHoldHint);
  ConfigLabelsReload();

  Status_Chara.Reload();
  for (size_t slot = 0; slot < Status_Equips.size(); ++slot) {
    Status_Equips[slot].Show(*PlayerBase::Instance->WeaponModsList[slot]);
  }
  // Waits for the loop, so that sizes are matched on the new contents of all three panels.
  ItemPanel::MatchSizes(Status_Equips);
}

void MainUI::EquipButtonPush() {
  ButtonSE1();
  RestartHoldCancel();
  StatusWindow->SetActive(true);
}

// Drops the hold on the results window first, so that it cannot go on behind the status window. No
// pause has just filled the panels, so they are refilled here.
void MainUI::Result_GameOverStatusPush() {
  GameOverWindow::Instance->ButtonPush = false;
  GameOverWindow::Instance->PushTime.Reset();
  UI_Reload();
  EquipButtonPush();
}

// Leaves on_Pause and the time scale alone: the player returns to the pause or the results
// beneath.
void MainUI::EquipWindowClose() {
  ButtonSE2();
  StatusWindow->SetActive(false);
}
