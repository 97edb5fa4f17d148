/*
 * Sells additional life for tears at a price that depends on how many were bought before.
 * NextLifePrice decides whether there is an offer, Life_TearsPriceReload shows it, and
 * LifeAddSubmit_DavoDidav checks it once more before LifeIncreaced pays, counts, saves and shows
 * the next one.
 */
#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "platform/Log.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "ui/BaseUIs.h"
#include "ui/FillButton.h"

std::optional<int> BaseUIs::NextLifePrice() {
  const int bought = ConfigHolder::Instance->LifeAdd_Tears;
  // With three prices listed, 2 bought gives the last price and 3 gives none.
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
  // Opened even when nothing was bought, since the button that fired has shut every FillButton.
  FillButton::PushEnabled = true;
}

void BaseUIs::LifeIncreaced() {
  // Paid before the count goes up, or the price of the following life would be charged.
  Pay(NextLifePrice().value());
  ++ConfigHolder::Instance->LifeAdd_Tears;
  CelebratePurchase();
  ConfigHolder::Instance->ConfigSave();
  ShowLifeOffer();
}

void BaseUIs::LifeUpperWindowCloseStart() { CloseWindow(*LifeUpperAnim); }
