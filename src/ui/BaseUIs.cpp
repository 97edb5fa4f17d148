#include "ui/BaseUIs.h"

#include "core/BGMPool.h"
#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "core/SceneChangeEffect.h"
#include "core/SoundPool.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiRect.h"
#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "ui/FillButton.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"
#include "world/BGSetter.h"
#include "world/MapManager.h"

namespace {

constexpr float kMusicFade = 0.3f;

/// A lock that is filled this far has lost the top of its shackle.
constexpr float kOpenLockFill = 0.72f;

bool CanPay(int price) { return MainManager::Instance->DavoDidav >= price; }

void Pay(int price) {
  MainManager::Instance->DavoDidav -= price;
  MainUI::Instance->DavoDidavReload();
}

void ShowPrice(UiText& text, int price) {
  text.Text = Concat(price);
  text.Color = CanPay(price) ? kWhite : kRed;
}

}  // namespace

void BaseUIs::Describe(Schema<BaseUIs>& schema) {
  schema.Field("BossTrainingWindow", &BaseUIs::BossTrainingWindow)
      .Field("BossTrainingAnim", &BaseUIs::BossTrainingAnim)
      .Field("BossButtonList", &BaseUIs::BossButtonList)
      .Field("BossLockObjList", &BaseUIs::BossLockObjList)
      .Field("BossLockImageList", &BaseUIs::BossLockImageList)
      .Field("HaveTearsText", &BaseUIs::HaveTearsText)
      .Field("BossUnlockWindowRoot", &BaseUIs::BossUnlockWindowRoot)
      .Field("BossUnlockWindowAnim", &BaseUIs::BossUnlockWindowAnim)
      .Field("BossUnlockFrame", &BaseUIs::BossUnlockFrame)
      .Field("BossUnlockBG", &BaseUIs::BossUnlockBG)
      .Field("TearsFillButton", &BaseUIs::TearsFillButton)
      .Field("PriceText_Tears", &BaseUIs::PriceText_Tears)
      .Field("LifeAddWindowRoot", &BaseUIs::LifeAddWindowRoot)
      .Field("LifeUpperAnim", &BaseUIs::LifeUpperAnim)
      .Field("LifeIconList", &BaseUIs::LifeIconList)
      .Field("LifeAddButton_Tears", &BaseUIs::LifeAddButton_Tears)
      .Field("LifeAddTearsFill", &BaseUIs::LifeAddTearsFill)
      .Field("LifeWindow_TearsCount", &BaseUIs::LifeWindow_TearsCount)
      .Field("LifePrice_Tears", &BaseUIs::LifePrice_Tears)
      .Method("BossTrainingStart", &BaseUIs::BossTrainingStart)
      .Method("UnlockSubmit_DavoDidav", &BaseUIs::UnlockSubmit_DavoDidav)
      .Method("BossUnlockWindowClose", &BaseUIs::BossUnlockWindowClose)
      .Method("BossTrainingWindowCloseStart", &BaseUIs::BossTrainingWindowCloseStart)
      .Method("LifeAddSubmit_DavoDidav", &BaseUIs::LifeAddSubmit_DavoDidav)
      .Method("LifeUpperWindowCloseStart", &BaseUIs::LifeUpperWindowCloseStart);
}

void BaseUIs::OnCreate() { Instance.Claim(*this); }

// What the two windows share.

void BaseUIs::PlayerControllEnabled(bool enabled) {
  Time::SetScale(enabled ? 1 : 0);
  MainManager::Instance->SetControl(enabled);
}

void BaseUIs::OpenWindow(Object& window, Animator& animator) {
  Input::SetMultiTouch(false);
  WindowFirstOpen = true;
  PlayerControllEnabled(false);
  window.SetActive(true);
  animator.Restart("AnimWindow_Open");
  MainUI::ButtonSE2();
  FillButton::PushEnabled = true;
}

void BaseUIs::CloseWindow(Animator& animator) {
  Input::SetMultiTouch(true);
  PlayerControllEnabled(true);
  animator.Play("AnimWindow_Close");
  MainUI::ButtonSE2();
}

void BaseUIs::CelebratePurchase() const {
  if (!WindowFirstOpen) return;
  SceneChangeEffect::Instance->ScreenFlash();
  SoundPool::Instance->PlaySound("BarrierBreak1", 0, 1.2f);
}

// Boss training.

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
  BossUnlockFrame->Position.Y = BossButtonList[boss - 1]->Require<UiRect>()->Position.Y;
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
  Log::Debug("BossTraining:", boss);
  SceneChangeEffect::Instance->ScreenFlash();
  BGMPool::Instance->AllBGMEnd(true, kMusicFade);
  MainManager::Instance->BossTrainingMode = true;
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

// Life increases.

std::optional<int> BaseUIs::NextLifePrice() {
  const int bought = ConfigHolder::Instance->LifeAdd_Tears;
  const bool isListed = bought >= 0 && bought < std::ssize(LifeUnlockPrice_Tears);
  if (!isListed || PlayerBase::Instance->PlayerMaxLife >= PlayerBase::kLifeLimit) return {};
  return LifeUnlockPrice_Tears[bought];
}

void BaseUIs::LifeUpperWindowPop() {
  ShowLifeOffer();
  OpenWindow(*LifeAddWindowRoot, *LifeUpperAnim);
}

void BaseUIs::ShowLifeOffer() {
  PlayerBase::Instance->FirstStatsSet();
  for (int i = 0; i < PlayerBase::Instance->PlayerMaxLife; ++i) LifeIconList.at(i)->Color = kWhite;
  Life_TearsPriceReload();
}

void BaseUIs::Life_TearsPriceReload() {
  if (const std::optional<int> price = NextLifePrice()) {
    ShowPrice(*LifePrice_Tears, *price);
    LifeAddTearsFill->isEnabled = CanPay(*price);
  } else {
    Log::Debug("LifeMax_ButtonElase");
    LifePrice_Tears->Text = "---";
    LifePrice_Tears->Color = kWhite;
    LifeAddButton_Tears->SetActive(false);
  }
  LifeWindow_TearsCount->Text = Concat(MainManager::Instance->DavoDidav);
}

void BaseUIs::LifeAddSubmit_DavoDidav() {
  if (const std::optional<int> price = NextLifePrice(); price && CanPay(*price)) LifeIncreaced();
  FillButton::PushEnabled = true;
}

void BaseUIs::LifeIncreaced() {
  Pay(NextLifePrice().value());
  ++ConfigHolder::Instance->LifeAdd_Tears;
  CelebratePurchase();
  ConfigHolder::Instance->ConfigSave();
  ShowLifeOffer();
}

void BaseUIs::LifeUpperWindowCloseStart() { CloseWindow(*LifeUpperAnim); }
