/*
 * Carries out the debug panel's shortcuts by calling straight into the managers of the run. The
 * operations that drop or clear items, start over, open the results or test the advert first ask
 * IsInPlay, and do nothing while control is taken from the player. RandomAreaLv and DataAllDelete
 * work at any time.
 */
#include "core/develop/DebugButton.h"

#include "core/BGMPool.h"
#include "core/MainManager.h"
#include "core/WayOn.h"
#include "platform/math/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiText.h"
#include "player/ItemManager.h"
#include "player/PlayerBase.h"
#include "ui/AccsessUI.h"
#include "ui/ContinueWindow.h"
#include "ui/MainUI.h"
#include "ui/RunEnd.h"
#include "world/TapStartRoot.h"

namespace {

/// The panel lies over everything, but no window or event expects the game to be taken from under it.
bool IsInPlay() { return MainManager::Instance->b_ControllEnable && PlayerBase::Instance->b_controll_enabled; }

// Picks the item first and then moves it onto the player, for both of the item shortcuts.
void DropItemAtPlayer(float minRarity, float addAreaLv) {
  if (!IsInPlay()) return;
  ItemManager::Instance->RandomItemSelect(minRarity, 1, addAreaLv, 0)->SetPosition(PlayerBase::Instance->Position());
}

}  // namespace

void DebugButton::Describe(Schema<DebugButton>& schema) {
  // Content refers to the operations by these strings, so changing one cuts off the buttons bound
  // to it.
  schema.Field("DebugButtons", &DebugButton::DebugButtons)
      .Method("DebugButtonSwitch", &DebugButton::DebugButtonSwitch)
      .Method("DebugReset", &DebugButton::DebugReset)
      .Method("DebugItemPop", &DebugButton::DebugItemPop)
      .Method("DebugItemPop_High", &DebugButton::DebugItemPop_High)
      .Method("DebugItemAllDelete", &DebugButton::DebugItemAllDelete)
      .Method("RandomAreaLv", &DebugButton::RandomAreaLv)
      .Method("ResultOpen", &DebugButton::ResultOpen)
      .Method("BulletTest", &DebugButton::BulletTest)
      .Method("DataAllDelete", &DebugButton::DataAllDelete)
      .Method("AdTest", &DebugButton::AdTest);
}

void DebugButton::OnCreate() {
  AreaText = MainUI::Instance->Require<UiText>("Texts/AreaCount");
  // Other builds lose the button object, yet the panel is still registered below.
  if (MainManager::Instance->buildmode != MainManager::BuildMode::Develop) Require("DebugButton")->Destroy();
  // While the panel is up, WayOn counts it as a window that waits for the player. It gets no close
  // function, so putting the windows away just hides it.
  WayOn::WaitsWhileShown(*this, *Require("DebugButtons"));
}

void DebugButton::DebugReset() {
  if (IsInPlay()) RunEnd::StartOver();
}

void DebugButton::DebugItemPop() { DropItemAtPlayer(0, 0); }

void DebugButton::DebugItemPop_High() { DropItemAtPlayer(1, 200); }

void DebugButton::DebugItemAllDelete() {
  if (!IsInPlay()) return;
  MainManager::Instance->DropItemPoolReset();

  // They last until the frame ends, and a hold could still pick one up.
  AccsessUI::Instance->AccsessReset();
}

void DebugButton::RandomAreaLv() {
  MainManager& core = *MainManager::Instance;
  core.AreaCount = Random::Int(1, 4);
  core.FloorCount = Random::Int(1, 7);
  // Only the two counts and this label change here: 3 and 5 show as "3-5".
  AreaText->Text = Concat(core.AreaCount, "-", core.FloorCount);
}

void DebugButton::ResultOpen() {
  if (IsInPlay()) MainUI::Instance->ResultWindowOpen();
}

// Acts at once, without a question.
void DebugButton::DataAllDelete() { Prefs::Wipe(); }

/// The advert leads on to a continue, which expects the game as a fall leaves it.
void DebugButton::AdTest() {
  if (!IsInPlay()) return;
  // The track is noted before the advert starts, while control and time are still as they were in
  // play.
  TapStartRoot::Instance->BeforeBGM = BGMPool::Instance->LastTrack(0);
  MainManager::Instance->SetControl(false);
  // Nothing in this method starts time again or gives control back; that is left to what follows
  // the advert.
  Time::SetScale(0);
  ContinueWindow::Instance->ShowRewardedAd();
}
