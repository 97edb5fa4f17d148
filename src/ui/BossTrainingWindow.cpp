#include "core/BGMPool.h"
#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "core/SceneChangeEffect.h"
#include "core/WayOn.h"
#include "platform/Log.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/routines/OnFault.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiRect.h"
#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "ui/BaseUIs.h"
#include "ui/FillButton.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"
#include "ui/RunEnd.h"
#include "world/BGSetter.h"
#include "world/MapManager.h"

namespace {

constexpr float kMusicFade = 0.3f;

/// A lock that is filled this far has lost the top of its shackle.
constexpr float kOpenLockFill = 0.72f;

}  // namespace

void BaseUIs::BossTrainingWindowPop() {
  HaveTearsReload();
  OpenWindow(*BossTrainingWindow, *BossTrainingAnim);
  ConfigHolder& config = *ConfigHolder::Instance;
  for (int i = 0; i < kBossCount; ++i) {
    BossButtonList[i]->SetActive(i < config.BossEncounted);
    if (config.BossTrainingUnlock(i + 1) == 1) BossLockObjList[i]->SetActive(false);
  }
}

void BaseUIs::HaveTearsReload() { HaveTearsText->Text = Concat(MainManager::Instance->DavoDidav); }

void BaseUIs::BossTrainingStart(int boss) {
  Input::SetMultiTouch(true);
  if (BossLockObjList.at(boss - 1)->IsActiveSelf()) {
    OpenUnlockPanel(boss);
  } else {
    Start(BossTrainingcoroutine(boss));
  }
}

void BaseUIs::OpenUnlockPanel(int boss) {
  SelectBossNum = boss;
  const UiRect& row = *BossButtonList[boss - 1]->Require<UiRect>();
  BossUnlockFrame->Position.Y = row.Position.Y;

  // The plate hangs below the row while the rows under it leave it room, and as far above it where they do not, so
  // that it never reaches the hint and Close under the list.
  const UiRect& lowest = *BossButtonList.back()->Require<UiRect>();
  const float offset = std::abs(BossUnlockPlate->Position.Y);
  const bool roomBelow = row.Position.Y - offset - BossUnlockPlate->Size.Y / 2 >= lowest.Position.Y - lowest.Size.Y / 2;
  BossUnlockPlate->Position.Y = roomBelow ? -offset : offset;
  BossUnlockBG->SetActive(true);
  BossLockImageList[boss - 1]->FillAmount = kOpenLockFill;

  // Shown afresh even if it is still closing, so that it animates in and its button opens the gate.
  BossUnlockWindowRoot->SetActive(false);
  BossUnlockWindowRoot->SetActive(true);

  const int price = BossUnlockPrice_Tears[boss - 1];
  ShowPrice(*PriceText_Tears, price);
  TearsFillButton->isEnabled = CanPay(price);
}

void BaseUIs::UnlockSubmit_DavoDidav() {
  // A hold can outlast the panel that it began on.
  if (SelectBossNum == kNoBoss || !CanPay(BossUnlockPrice_Tears[SelectBossNum - 1])) {
    FillButton::PushEnabled = true;
    return;
  }
  Pay(BossUnlockPrice_Tears[SelectBossNum - 1]);
  BossUnlocked(SelectBossNum);
}

void BaseUIs::BossUnlocked(int boss) {
  Log::Debug("BossTraining Unlock : ", boss);
  CelebratePurchase();
  BossLockObjList.at(boss - 1)->SetActive(false);
  ConfigHolder::Instance->BossTrainingUnlock(boss) = 1;
  ConfigHolder::Instance->ConfigSave();
  HaveTearsReload();
  FillButton::PushEnabled = true;
  BossUnlockWindowClose();
}

void BaseUIs::BossUnlockWindowClose() {
  if (WindowFirstOpen) MainUI::ButtonSE2();
  SelectBossNum = kNoBoss;
  if (BossUnlockWindowRoot->IsActive()) BossUnlockWindowAnim->Play("AnimWindow_Close");
  BossUnlockBG->SetActive(false);
  for (const Ref<UiImage>& lock : BossLockImageList) lock->FillAmount = 1;
}

void BaseUIs::BossTrainingWindowCloseStart() {
  // The window stays up while the wipe to the arena comes in, but it is too late to back out.
  if (MainManager::Instance->BossTrainingMode) return;
  CloseWindow(*BossTrainingAnim);
  BossUnlockWindowClose();
}

Routine BaseUIs::BossTrainingcoroutine(int boss) {
  // A training that cannot begin is called off: the base is built again, and the next run is a real one.
  const OnFault callOff([this] {
    RunEnd::StartOver();
    if (BossTrainingWindow) BossTrainingWindow->SetActive(false);
  });
  const WayOn::Hold leading("the way to a training");
  Log::Debug("BossTraining:", boss);
  SceneChangeEffect::Instance->ScreenFlash();
  BGMPool::Instance->AllBGMEnd(true, kMusicFade);
  MainManager::Instance->BossTrainingMode = true;
  // A pause that a second finger opened as the hold ended would see time set going under it when the arena stands.
  if (MainUI::Instance->on_Pause) MainUI::Instance->PauseOFF();
  // The window has taken control, unless fingers closed it as this began; the boss gives it back either way.
  MainManager::Instance->SetControl(false);
  co_await SceneChangeEffect::Instance->Cover(false);

  BossTrainingWindow->SetActive(false);
  BGMPool::Instance->AllBGMEnd(false, 0);
  MapManager::Instance->BossTrainingSetup(boss);
  BGSetter::Instance->ShowArea(boss);
  while (MapManager::Instance->isMapInstanting) co_await EndOfFrame();

  SceneChangeEffect::Instance->EffectEnd = true;
  Time::SetScale(1);

  // The boss gives control back when its introduction is over.
  while (!PlayerBase::Instance->b_controll_enabled) co_await NextFrame();
  GameOverWindow::Instance->TimeCountEnabled = true;
}
