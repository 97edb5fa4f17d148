/*
 * Holds the steps that the boss training window and the life window share: opening, closing,
 * checking a price, paying it and showing it. OpenWindow stops time and takes control from the
 * player, and CloseWindow gives both back, so the two have to come in pairs. A purchase runs
 * CanPay, then Pay, then CelebratePurchase; Pay makes no check of its own.
 */
#include "ui/BaseUIs.h"

#include "core/MainManager.h"
#include "core/SceneChangeEffect.h"
#include "core/SoundPool.h"
#include "core/WayOn.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiRect.h"
#include "platform/widgets/UiText.h"
#include "player/WeaponMods.h"
#include "ui/FillButton.h"
#include "ui/MainUI.h"

// OnCreate dereferences BossTrainingWindow and LifeAddWindowRoot without a null check, so both
// have to be bound by the time it runs.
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
      .Field("BossUnlockPlate", &BaseUIs::BossUnlockPlate)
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

void BaseUIs::OnCreate() {
  // An instance that does not get the singleton registers neither window.
  if (!Instance.Claim(*this)) return;
  WayOn::WaitsWhileShown(*this, *BossTrainingWindow, [this] { BossTrainingWindowCloseStart(); });
  WayOn::WaitsWhileShown(*this, *LifeAddWindowRoot, [this] { LifeUpperWindowCloseStart(); });
}

void BaseUIs::PlayerControllEnabled(bool enabled) {
  // The scale goes back to 1 whatever it was before, so a slowed time does not survive a window.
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
  // The flag is static, so it is set again at each opening in case an earlier hold left it off.
  FillButton::PushEnabled = true;
}

void BaseUIs::CloseWindow(Animator& animator) {
  Input::SetMultiTouch(true);
  // Play resumes as the closing animation starts, not when it ends. The window object is not
  // hidden here.
  PlayerControllEnabled(true);
  animator.Play("AnimWindow_Close");
  MainUI::ButtonSE2();
}

void BaseUIs::CelebratePurchase() const {
  // BossUnlocked calls this without asking whether a window was ever opened; until one has been,
  // the unlock goes through with no flash or sound.
  if (!WindowFirstOpen) return;
  SceneChangeEffect::Instance->ScreenFlash();
  SoundPool::Instance->PlaySound("BarrierBreak1", 0, 1.2f);
}

// A balance equal to the price is enough: 100 pays for 100.
bool BaseUIs::CanPay(int price) { return MainManager::Instance->DavoDidav >= price; }

void BaseUIs::Pay(int price) {
  // Callers ask CanPay first, since nothing here stops the balance from going below zero.
  MainManager::Instance->DavoDidav -= price;
  MainUI::Instance->DavoDidavReload();
}

/// A price that cannot be paid is coloured as it is in a run.
void BaseUIs::ShowPrice(UiText& text, int price) {
  text.Text = CanPay(price) ? Concat(price) : Concat(WeaponMods::FireColor, price, WeaponMods::ColorEnd);
  // Both cases use white, so the colour of a price out of reach comes from the markup around the
  // number.
  text.Color = kWhite;
}
