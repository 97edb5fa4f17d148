#include "core/develop/DebugButton.h"

#include "core/MainManager.h"
#include "platform/math/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiText.h"
#include "player/ItemManager.h"
#include "player/PlayerBase.h"
#include "ui/ContinueWindow.h"
#include "ui/MainUI.h"

namespace {

void DropItemAtPlayer(float minRarity, float addAreaLv) {
  ItemManager::Instance->RandomItemSelect(minRarity, 1, addAreaLv, 0)->SetPosition(PlayerBase::Instance->Position());
}

}  // namespace

void DebugButton::Describe(Schema<DebugButton>& schema) {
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
  if (MainManager::Instance->buildmode != MainManager::BuildMode::Develop) Require("DebugButton")->Destroy();
}

void DebugButton::DebugReset() { MainManager::Instance->TitleReset(); }

void DebugButton::DebugItemPop() { DropItemAtPlayer(0, 0); }

void DebugButton::DebugItemPop_High() { DropItemAtPlayer(1, 200); }

void DebugButton::DebugItemAllDelete() { MainManager::Instance->DropItemPoolReset(); }

void DebugButton::RandomAreaLv() {
  MainManager& core = *MainManager::Instance;
  core.AreaCount = Random::Int(1, 4);
  core.FloorCount = Random::Int(1, 7);
  AreaText->Text = Concat(core.AreaCount, "-", core.FloorCount);
}

void DebugButton::ResultOpen() { MainUI::Instance->ResultWindowOpen(); }

void DebugButton::DataAllDelete() { Prefs::Wipe(); }

void DebugButton::AdTest() { ContinueWindow::Instance->ShowRewardedAd(); }
