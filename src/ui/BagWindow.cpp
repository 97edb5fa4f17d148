/*
 * Opens, fills and closes the bag window, and times the two hold buttons that open it and leave
 * it. BagHoldsUpdate advances both holds; a full one calls ResultWindowOpen, which stops time and
 * takes control, or ResultTeleportButton, which undoes any preview and gives both back. The reload
 * methods redraw the floor items, the worn slots and the status from the game's own lists, so they
 * must run after a change to those lists.
 */
#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiRect.h"
#include "player/PlayerBase.h"
#include "ui/AccsessUI.h"
#include "ui/MainUI.h"
#include "ui/ResultItemButton.h"
#include "world/TutorialSystem.h"

namespace {

/// Where the row of slots lies when it shows its first one.
constexpr Vec2 kRowStart{-260.5f, 96.5f};

// A push that arrives during a hold makes no second sound.
void StartHold(bool& isPush) {
  if (!isPush) MainUI::ButtonSE3();
  isPush = true;
}

}  // namespace

void MainUI::DescribeBag(Schema<MainUI>& schema) {
  schema.Field("DropItemButton", &MainUI::DropItemButton)
      .Method("B_ResultButton_PushDown", &MainUI::B_ResultButton_PushDown)
      .Method("B_ResultButton_PushUp", &MainUI::B_ResultButton_PushUp)
      .Method("TeleportButton_PushDown", &MainUI::TeleportButton_PushDown)
      .Method("TeleportButton_PushUp", &MainUI::TeleportButton_PushUp)
      .Method("ResultTeleportButton", &MainUI::ResultTeleportButton)
      .Method("Result_StatusWindow_Push", &MainUI::Result_StatusWindow_Push)
      .Method("Result_EquipWindow_Push", &MainUI::Result_EquipWindow_Push)
      .Method("Result_EquipBow_Push", &MainUI::Result_EquipBow_Push)
      .Method("Result_EquipCharge_Push", &MainUI::Result_EquipCharge_Push)
      .Method("Result_EquipAmulet_Push", &MainUI::Result_EquipAmulet_Push)
      .Method("Result_DropEquipItemGet", &MainUI::Result_DropEquipItemGet);
}

void MainUI::FindBagParts() {
  B_ResultFill = B_ResultButton->Require<UiImage>("ResultFill");
  ResultWindow = Require("ResultWindow");
  ResultContents = ResultWindow->Require<UiRect>("R_ScrollWindowRoot/Scroll View/Viewport/Content");
  Result_Status = StatusPanel::Find(*ResultWindow->Require("R_Status_Root"));
  Result_Equip = ItemPanel::FindWorn(*ResultWindow->Require("R_BeforeEquip_Root"));
  Result_Drop = ItemPanel::FindSelected(*ResultWindow->Require("R_DropEquip_Root"));
  DeleteCircle = ResultWindow->Require("DeleteCircle");
  DeleteCircleImage = DeleteCircle->Require<UiImage>();
  TeleportFill = ResultWindow->Require<UiImage>("NextStageButton/NextStageFill");

  const auto findSlot = [this](std::string_view kind) {
    Object& frame = *ResultWindow->Require(Concat("NowEquip_Root/E_Frame/NowEquip_", kind, "_Frame"));
    return WornSlot{frame.Require<UiImage>(),
                    {frame.Require<UiImage>(Concat("Image_", kind)), frame.Require<UiImage>("RarityFrame")}};
  };
  // The order must match WeaponModsList, because WornSlotsReload uses one index for both: 0 the
  // bow, 1 the charge item, 2 the amulet.
  Result_EquipSlots = {findSlot("Bow"), findSlot("Charge"), findSlot("Amulet")};
}

void MainUI::BagHoldsUpdate() {
  const float holdTime = ConfigHolder::Instance->FillButtonSubmitTime;

  // A hold must not outlast control, or it would open the bag over another window.
  if (!MainManager::Instance->b_ControllEnable) B_ResultButtonPush = false;
  if (B_ResultButtonPushTime.Advance(B_ResultButtonPush, holdTime)) {
    // Cleared before the window opens, so that a finger left on the button does not open it again.
    B_ResultButtonPush = false;
    ResultWindowOpen();
  }
  B_ResultFill->FillAmount = B_ResultButtonPushTime.Fill(holdTime);
  // Unlike the hold above, this one is not cut short by lost control: its button lies in the bag
  // window, which itself takes control away.
  if (TeleportButtonPushTime.Advance(TeleportButtonPush, holdTime)) {
    TeleportButtonPush = false;
    ResultTeleportButton();
  }
  TeleportFill->FillAmount = TeleportButtonPushTime.Fill(holdTime);
}

void MainUI::B_ResultButton_PushDown() {
  // Under the equip tutorial the bag is the only way on, and no new touch could end a charge.
  const PlayerBase& player = *PlayerBase::Instance;
  // The first test keeps two holds from filling at once. A charge blocks the bag only while the
  // archer can be controlled: with b_Chargeng true and b_controll_enabled false, the hold may
  // start.
  const bool isBusy = AccsessUI::Instance->ButtonPush || (player.b_Chargeng && player.b_controll_enabled);
  if (MainManager::Instance->b_ControllEnable && !isBusy) StartHold(B_ResultButtonPush);
}

void MainUI::TeleportButton_PushDown() { StartHold(TeleportButtonPush); }

void MainUI::ResultWindowOpen() {
  TutorialSystem::Instance->DropSerectTutorial();
  ResultContents->Position = kRowStart;
  ButtonSE2();
  RestartHoldCancel();
  ResultWindow->SetActive(true);
  Result_Drop.Frame->Color = kWhite;
  DropGetActive = false;
  // Result_Drop needs no such line, because DropIconReload clears it.
  Result_Equip.Clear();
  DropIconReload();
  BagStatusReload();
  WornSlotsReload();
  DeleteCountReset();
  // Time and control are taken together here, and ResultWindowClose has to give back both.
  Time::SetScale(0);
  MainManager::Instance->SetControl(false);
}

void MainUI::ResultTeleportButton() {
  // ResultWindowClose does not undo a preview, so this comes first; otherwise the archer would
  // leave with an item that was never confirmed.
  TeleportSame();
  ResultWindowClose();
}

void MainUI::TeleportSame() {
  DeleteCountReset();
  WindowCheckReset();
  Result_Equip.Clear();
  // PlayerStatusReload has to follow, or the player would keep the stats of the previewed item,
  // and BagStatusReload comes after both.
  WornItemsRestore();
  PlayerBase::Instance->PlayerStatusReload();
  Result_Drop.Clear();
  BagStatusReload();
  AccsessTarget = nullptr;
  ButtonSE2();
}

void MainUI::ResultWindowClose() {
  DropIconClear();
  DeleteCountReset();
  ResultWindow->SetActive(false);
  // Sets normal speed outright, not whatever scale held before the window opened.
  Time::SetScale(1);
  MainManager::Instance->SetControl(true);
}

void MainUI::DropIconClear() {
  ResultContents->Self().DestroyChildren();
  // The list must not outlive the slots, since WindowCheckReset colours every frame in it.
  DropFrameList.clear();
}

// Rebuilds the whole row instead of patching it, so it suits any change to the pool. It empties
// the panel of the selected item but leaves AccsessTarget alone.
void MainUI::DropIconReload() {
  Log::Debug("ドロップリスト更新");
  Result_Drop.Clear();
  DropIconClear();
  for (Object* item : MainManager::Instance->DropItemPool->Children()) {
    // One that is gone stays among the floor's items until the frame ends.
    if (item->IsDestroyed()) continue;
    ResultItemButton& slot = *Scene::Spawn(DropItemButton, ResultContents->Self())->Require<ResultItemButton>();
    slot.Show(*item);
    // Kept so that WindowCheckReset can whiten the frames without searching the slots.
    DropFrameList.push_back(slot.FrameImage);
  }
}

void MainUI::BagStatusReload() {
  Log::Debug("ステータスリロード");
  Result_Status.Reload();
}

void MainUI::WornSlotsReload() {
  for (size_t slot = 0; slot < Result_EquipSlots.size(); ++slot) {
    // Every worn place must hold an item, as the entry is dereferenced here. During a preview the
    // list may differ from what is really worn, so callers redraw after a restore or a commit.
    Result_EquipSlots[slot].Picture.Show(*PlayerBase::Instance->WeaponModsList[slot]);
  }
}

void MainUI::WornItemsRestore() {
  Log::Debug("選択装備リセット");
  // The three OldEquip members keep what is worn while a preview changes the list. Only the list
  // goes back here; the stats follow when PlayerStatusReload runs.
  PlayerBase::Instance->WeaponModsList = {OldEquip0, OldEquip1, OldEquip2};
}

void MainUI::WindowCheckReset() {
  // Whitens every frame that a selection can colour, so a caller marks its own choice only after
  // this.
  Result_Status.Frame->Color = Result_Equip.Frame->Color = Result_Drop.Frame->Color = kWhite;
  for (const WornSlot& slot : Result_EquipSlots) slot.Frame->Color = kWhite;
  for (const Ref<UiImage>& frame : DropFrameList) frame->Color = kWhite;
}

// Clears the progress and hides the circle, but leaves DeleteTarget as it is.
void MainUI::DeleteCountReset() {
  DeleteTapCount = 0;
  DeleteCircleImage->FillAmount = 0;
  DeleteCircle->SetActive(false);
}
