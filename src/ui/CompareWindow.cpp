/*
 * Compares an item found in a run with the one that is worn, while time stands still. The first
 * tap on a panel selects it and previews its effect on the player's status; a second tap on the
 * same panel confirms. Only the found panel commits the swap, and any second tap closes the
 * window. SerectID carries the selection between taps, and Swap.Begin comes before any preview or
 * commit.
 */
#include "core/MainManager.h"
#include "platform/widgets/UiImage.h"
#include "player/ModTable.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "ui/AccsessUI.h"
#include "ui/MainUI.h"

namespace {

constexpr int kStatusPanel = 0;
constexpr int kWornPanel = 1;
constexpr int kFoundPanel = 2;

// The item has to carry WeaponMods, which gives the type its panel is shown with.
void ShowItem(const ItemPanel& panel, Object& item) { panel.Show(item, item.Require<WeaponMods>()->EquipTypeGet()); }

}  // namespace

void AccsessUI::EquipWindowGet() {
  EquipWindowRoot = MainUI::Instance->Require("EquipWindow");
  Status = StatusPanel::Find(*EquipWindowRoot->Require("Status_Root"));
  BeforeEquip = ItemPanel::FindWorn(*EquipWindowRoot->Require("BeforeEquip_Root"));
  DropEquip = ItemPanel::FindSelected(*EquipWindowRoot->Require("DropEquip_Root"));
}

void AccsessUI::EquipWindowPop() {
  EquipWindowEnabled = true;
  PlayerStatusReload();
  Time::SetScale(0);
  MainManager::Instance->b_ControllEnable = false;
  SerectID = kNothingSelected;
  MarkSelection();
  EquipWindowRoot->SetActive(true);

  AccsessTarget->Require<WeaponMods>()->MouMita = true;
  ShowItem(DropEquip, *AccsessTarget);
  // Begin hands back the item to show on the worn side.
  ShowItem(BeforeEquip, Swap.Begin(*AccsessTarget));
}

void AccsessUI::EquipWindowElase() {
  EquipWindowEnabled = false;
  SerectID = kNothingSelected;
  MainManager::Instance->b_ControllEnable = true;
  Time::SetScale(1);
  EquipWindowRoot->SetActive(false);
  AccsessEnd();
}

void AccsessUI::EquipSerected_Status() { TapPanel(kStatusPanel); }
void AccsessUI::EquipSerected_Before() { TapPanel(kWornPanel); }
void AccsessUI::EquipSerected_Drop() { TapPanel(kFoundPanel); }

void AccsessUI::TapPanel(int panel) {
  // The exchange stores the new panel and returns the old one. Tapping 2, 1, 2 only previews three
  // times, while 2, 2 swaps the items.
  if (std::exchange(SerectID, panel) != panel) {
    MainUI::ButtonSE1();
    MarkSelection();
    ModsPreview(panel == kFoundPanel);
    return;
  }
  // AccsessTarget is emptied before the swap is committed, so it no longer refers to the item when
  // the window closes. The other two panels have nothing to undo, as their first tap already
  // previewed without the found item.
  if (panel == kFoundPanel) Swap.Commit(*std::exchange(AccsessTarget, {}));
  MainUI::ButtonSE2();
  EquipWindowElase();
}

void AccsessUI::MarkSelection() {
  const auto colorOf = [this](int panel) { return panel == SerectID ? kSelectedFrame : kWhite; };
  Status.Frame->Color = colorOf(kStatusPanel);
  BeforeEquip.Frame->Color = colorOf(kWornPanel);
  DropEquip.Frame->Color = colorOf(kFoundPanel);
}

void AccsessUI::ModsPreview(bool isDropItem) {
  Swap.Preview(*AccsessTarget, isDropItem);
  // The status is written after the preview, so that it shows the previewed values.
  PlayerStatusReload();
}

std::string AccsessUI::ModStatusGet() { return ModTable::StatText(*PlayerBase::Instance); }
