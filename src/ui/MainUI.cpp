/*
 * Runs the main canvas: gem icons, area and card counters, the loading icon, the interface sounds
 * and the move from a cleared floor to the cards. Other classes reach it through Instance, and the
 * counters change only when their reload method is called. AccsessTeleport counts the floor on and
 * opens the cards, and CardsPutAway closes them and takes the count back if no floor follows. The
 * pause, configuration and bag parts are set up and updated from here too.
 */
#include "ui/MainUI.h"

#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "core/SoundPool.h"
#include "core/WayOn.h"
#include "enemies/EnemyManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiText.h"
#include "ui/CardUI.h"
#include "world/TutorialSystem.h"

namespace {

constexpr int kFloorsPerArea = 7;

// The schema, Stop and Call all use this one name, so the routine that is stopped is the one that
// was started.
constexpr std::string_view kLoadingRoutine = "LoadingIconCoroutine";
constexpr float kCoinTurnPerFrame = 1.5f;
constexpr int kSpinFrames = 36;
constexpr float kLoadingIconLinger = 1.5f;

void PlayInterfaceSound(std::string_view name, float pitch) { SoundPool::Instance->PlaySound(name, 0, pitch); }

}  // namespace

void MainUI::Describe(Schema<MainUI>& schema) {
  schema.Field("SphereIconList", &MainUI::SphereIconList)
      .Method("AUI_AllReset", &MainUI::AUI_AllReset)
      .Method(kLoadingRoutine, &MainUI::LoadingIconCoroutine);
  DescribePause(schema);
  DescribeConfig(schema);
  DescribeBag(schema);
}

void MainUI::OnCreate() {
  // An instance that fails to claim the place leaves here with none of its parts looked up.
  if (!Instance.Claim(*this)) return;
  MainCanvasGroup = Require<CanvasGroup>();
  CardText = Require<UiText>("Texts/SelectCardText");
  CardIcon = Require<UiImage>("Icons/CardIcon");
  CardSprite = Resources::Load<Sprite>("Sprite/UI/UI_CardIcon");
  DavoDidavSprite = Resources::Load<Sprite>("Sprite/UI/UI_DavoDidav");
  AreaText = Require<UiText>("Texts/AreaCount");
  AUI_AllDestroy = Require("ActionUIs/AllDestroy");
  B_ResultButton = Require("BotomRightAnchor/ResultButton");
  CardWindow = Require("CardUIs");
  LoadIconRect = Require("LoadingIcon");
  FindPauseParts();
  FindConfigParts();
  FindBagParts();
  WayOn::WaitsWhileShown(*this, *PauseWindowRoot, [this] { PauseOFF(); });
  WayOn::WaitsWhileShown(*this, *StatusWindow);
  WayOn::WaitsWhileShown(*this, *ResultWindow, [this] { ResultTeleportButton(); });
}

void MainUI::OnFrame() {
  // Whatever closes under it, the pause keeps the game stopped for as long as it stands.
  if (PauseWindowRoot->IsActive()) {
    Time::SetScale(0);
    MainManager::Instance->SetControl(false);
  }
  BagHoldsUpdate();
  RestartHoldUpdate();
}

// Only the opacity changes and the object stays active, so OnFrame goes on while the canvas is
// hidden.
void MainUI::MainUI_Enabled(bool isActive) { MainCanvasGroup->Alpha = isActive ? 1 : 0; }

void MainUI::SphereIconReload() { ShowGems(SphereIconList); }

void MainUI::ShowGems(const std::array<Ref<UiImage>, 4>& icons) {
  const std::array<int, 4> gems = MainManager::Instance->Gems();
  // A gem is shown only at a count of exactly 1, and the icons must stand in the order of Gems().
  for (size_t i = 0; i < gems.size(); ++i) icons[i]->Color = gems[i] == 1 ? kWhite : kClearWhite;
}

void MainUI::CardIconChange(bool isCard) { CardIcon->Sprite = isCard ? CardSprite : DavoDidavSprite; }

void MainUI::AreaCountReload() {
  AreaText->Text = Concat(MainManager::Instance->AreaCount, "-", MainManager::Instance->FloorCount);
}

void MainUI::DavoDidavReload() { CardText->Text = Concat(MainManager::Instance->DavoDidav); }

void MainUI::TitleBack_Reset() {
  DavoDidavReload();
  AreaText->Text.clear();
  B_ResultButton->SetActive(false);
}

void MainUI::AUI_AllDestroy_Pop() {
  AUI_AllDestroy->SetActive(true);
  B_ResultButton->SetActive(true);
  PlayInterfaceSound("BarrierBreak1", 1.2f);
  if (ConfigHolder::Instance->EquipTutorial == 0) TutorialSystem::Instance->ResultTutorial();
}

void MainUI::AUI_AllReset() { AUI_AllDestroy->SetActive(false); }

void MainUI::AccsessTeleport() {
  // The floor is left behind: an enemy that falls on it now must not clear it behind the cards, nor bring the bag on.
  EnemyManager::Instance->EnemyDestroyWait = false;
  TeleportSame();
  MainManager& run = *MainManager::Instance;
  // Noted before the count moves on, because CardsPutAway restores exactly these two numbers.
  FloorLeft = {run.AreaCount, run.FloorCount};
  // From 1-6 the count goes to 1-7, and from 1-7 to 8, which is past the limit and becomes 2-1.
  if (++run.FloorCount > kFloorsPerArea) {
    run.FloorCount = 1;
    ++run.AreaCount;
  }
  CardWindow->SetActive(true);
  B_ResultButton->SetActive(false);
}

void MainUI::CardsPutAway() {
  // With no CardUI at all, no floor can be on its way either, so the count goes back in that case
  // too.
  if (!CardUI::Instance || !CardUI::Instance->IsFloorOnItsWay()) {
    MainManager& run = *MainManager::Instance;
    run.AreaCount = FloorLeft[0];
    run.FloorCount = FloorLeft[1];
  }
  CardWindow->SetActive(false);
}

void MainUI::LoadingIconSet(bool SetEnabled) {
  if (!MainManager::Instance->LoadIconEnabled) return;
  NowLoading = SetEnabled;
  // Switching off only clears NowLoading: the running routine sees that, leaves its loop, plays
  // the spin and hides the icon itself.
  if (!SetEnabled) return;
  LoadIconRect->SetActive(true);
  // An earlier run may still be spinning or lingering, and would hide the icon in the middle of
  // the new loading.
  Stop(kLoadingRoutine);
  Call(kLoadingRoutine);
}

/// Turns like a coin while the map is built, then spins off.
Routine MainUI::LoadingIconCoroutine() {
  // An earlier spin may have left the icon at an angle, so it is set upright first.
  LoadIconRect->SetLocalAngle(0);
  for (float turn = kCoinTurnPerFrame; NowLoading; turn += kCoinTurnPerFrame) {
    // The width follows the cosine of the turn: at 1.5 degrees a frame it reaches zero after 60
    // frames, is mirrored in full after 120 and is back after 240.
    LoadIconRect->SetScale({std::cos(turn * kRadiansPerDegree), 1});
    co_await EndOfFrame();
  }
  // The loop can end at any width, even near zero, so the full width is restored before the spin.
  LoadIconRect->SetScale({1, 1});
  for (int frame = 0; frame < kSpinFrames; ++frame) {
    // The step grows by one each frame, from 0 to 35.
    LoadIconRect->Turn(static_cast<float>(frame));
    co_await EndOfFrame();
  }
  co_await WaitSeconds(kLoadingIconLinger);
  LoadIconRect->SetActive(false);
}

void MainUI::ButtonSE1() { PlayInterfaceSound("CursolMove1", 1); }
void MainUI::ButtonSE2() { PlayInterfaceSound("CursolSubmit1", 1.25f); }
void MainUI::ButtonSE3() { PlayInterfaceSound("ChargeUp1", 1); }
