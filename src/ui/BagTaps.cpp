/*
 * Handles taps inside the bag window. Tapping found equipment selects and previews it, and
 * Result_DropEquipItemGet then puts it on; tapping a life item uses it at once. AccsessTarget
 * holds the selection and DropGetActive tells whether it is being previewed, so a tap elsewhere
 * can end the preview without losing the selection. Repeated taps can also delete a floor item, if
 * the setting allows it.
 */
#include "core/ConfigHolder.h"
#include "core/SoundPool.h"
#include "platform/Log.h"
#include "platform/widgets/Ui.h"
#include "platform/widgets/UiImage.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "ui/MainUI.h"
#include "ui/ResultItemButton.h"
#include "world/AccsessObject.h"
#include "world/TutorialSystem.h"

void MainUI::Result_DropItem_Push(ResultItemButton& slot) {
  const AccsessObject& use = *slot.AnchorItem->Require<AccsessObject>();
  if (use.accsesstype == AccsessObject::AccsessType::Equip) {
    SelectEquipment(slot);
  } else if (use.accsesstype == AccsessObject::AccsessType::LifeItem) {
    PlayerBase::Instance->LifeRecovery(use.HealLv);
    RemoveFloorItem(*slot.AnchorItem);
    ButtonSE2();
  }
}

void MainUI::SelectEquipment(ResultItemButton& slot) {
  Object& item = *slot.AnchorItem;
  // Takes an earlier preview out of the worn list before the next begins. WindowCheckReset
  // likewise comes before any frame is coloured, as it whitens them all.
  WornItemsRestore();
  AccsessTarget = item;
  WindowCheckReset();
  item.Require<WeaponMods>()->MouMita = true;
  slot.Show(item);

  Result_Equip.Show(Swap.Begin(item));
  Result_EquipSlots[EquipSwap::SlotOf(item)].Frame->Color = kSelectedFrame;
  slot.FrameImage->Color = kSelectedFrame;
  PreviewSelection();
  TutorialSystem::Instance->EquipSelected();
}

void MainUI::PreviewSelection() {
  Result_Status.Frame->Color = Result_Equip.Frame->Color = kWhite;
  Result_Drop.Frame->Color = kSelectedFrame;
  Result_Drop.Show(*AccsessTarget);
  // Must precede BagStatusReload, or the panel would show the stats from before the preview.
  Swap.Preview(*AccsessTarget);
  BagStatusReload();
  DropGetActive = true;
  ButtonSE1();
}

/// What every tap away from the selected item does: it ends the preview, but keeps the selection.
void MainUI::Result_Status_Equip_Same() {
  DeleteCountReset();
  WindowCheckReset();
  // The worn list goes back first, then the player's stats are renewed, and only then does the
  // panel read them.
  WornItemsRestore();
  PlayerBase::Instance->PlayerStatusReload();
  BagStatusReload();
  DropGetActive = false;
  ButtonSE1();
}

void MainUI::Result_StatusWindow_Push() {
  Result_Status_Equip_Same();
  Result_Status.Frame->Color = kSelectedFrame;
}

void MainUI::Result_EquipWindow_Push() {
  Result_Status_Equip_Same();
  Result_Equip.Frame->Color = kSelectedFrame;
}

void MainUI::WornSlotPush(size_t slot) {
  // A selection for the same slot is kept for comparison, but with a bow selected, a tap on the
  // worn amulet drops it.
  if (AccsessTarget && EquipSwap::SlotOf(*AccsessTarget) != slot) {
    Result_Drop.Clear();
    AccsessTarget = nullptr;
  }
  Result_Status_Equip_Same();
  Result_Equip.Show(*OldEquip(slot));
  ButtonSE1();
  Result_EquipSlots[slot].Frame->Color = kSelectedFrame;
}

void MainUI::Result_DropEquipItemGet() {
  DeleteCountReset();
  if (!AccsessTarget) return;
  // After a tap away, the first tap here only brings the preview back; the next one commits.
  if (!DropGetActive) return PreviewSelection();

  Swap.Commit(*AccsessTarget);
  Result_Equip.Show(*AccsessTarget);
  TutorialSystem::Instance->EquipChanged();
  ButtonSE2();
  AccsessTarget = nullptr;
  Result_Drop.Frame->Color = kWhite;
  DropGetActive = false;
  BagStatusReload();
  DropIconReload();
  WornSlotsReload();
}

void MainUI::ItemDeleteCountAdd(ResultItemButton& slot) {
  if (!ConfigHolder::Instance->ItemDeleteButton) return;
  if (DeleteTarget != Ref<Object>(slot.Self())) return DeleteCountReset();

  ButtonSE3();
  DeleteCircle->SetActive(true);
  Ui::CentreOn(*DeleteCircle, slot.Self());
  // Progress is kept as a fraction of 1, so it also serves as the circle's fill.
  DeleteTapCount += 1 / DeleteTapCountSet;
  DeleteCircleImage->FillAmount = DeleteTapCount;
  if (DeleteTapCount < 1) return;

  SoundPool::Instance->PlaySound("EnemyElase1");
  Log::Debug("アイテム削除");
  RemoveFloorItem(*slot.AnchorItem);
}

// The destroyed item stays in the pool until the frame ends, and DropIconReload skips it. The worn
// list is restored so that a preview of it cannot linger. The slots are rebuilt too, so a caller
// must not use its own afterwards.
void MainUI::RemoveFloorItem(Object& item) {
  item.Destroy();
  if (AccsessTarget == Ref<Object>(item)) AccsessTarget = nullptr;
  Result_Status_Equip_Same();
  DropIconReload();
}
