/*
 * Prepares a run for tests of its windows: a floor without active enemies, items of a chosen kind,
 * and items filled with mods. TourWindows then opens the windows one after another and calls the
 * visitor once each has settled. It expects an item within reach and one in the first slot of the
 * bag.
 */
#include "support/InRun.h"

#include "enemies/EnemyManager.h"
#include "player/ItemManager.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "support/Windows.h"
#include "ui/MainUI.h"

namespace {

using namespace Windows;

/// Long enough for a window to have opened.
constexpr int kSettleFrames = 20;

/// A focus gets as many as one can roll. The others get more than they can, so that the three hold all 34 together.
constexpr std::array kMostMods{19, 16, 13};

/// The mods that come with a kind or with its sub-types.
const std::vector<ModsID>& BaseMods(size_t slot) {
  using enum ModsID;
  // Indexed by the slot that EquipSwap::SlotOf gives; AddAttack belongs to both 0 and 1.
  static const std::array<std::vector<ModsID>, 3> mods{
      {{AddAttack, AddBulletSpeed, AddRange},
       {AddAttack, AddChargeLv, AddChargeSpeed},
       {AddArrowStock, JumpCrit, KickCrit, FirstPenetrate, FirstShotCrit, LastShotCrit}}};
  return mods[slot];
}

}  // namespace

void InRun::EnterQuietFloor(TestGame& game) {
  game.EnterFloor(1, 2);
  for (Object* enemy : EnemyManager::Instance->EnemyPool->Children()) enemy->SetActive(false);
  MainManager::Instance->BoxPoolReset();
  MainManager::Instance->MapObjPoolReset();
  game.RunSeconds(1.5f);
}

Object& InRun::DropItem(TestGame& game, size_t slot) {
  for (;;) {
    // The kind is left to chance, so items are rolled until one fits the slot, and each misfit is
    // destroyed before the next roll.
    Object& item = *ItemManager::Instance->RandomItemSelect(0.2f, 1, 300, 0);
    if (EquipSwap::SlotOf(item) == slot) {
      item.SetPosition(PlayerBase::Instance->Position() + Vec2{0.1f, 0.05f});
      game.Run(kSettleFrames);
      return item;
    }
    item.Destroy();
  }
}

void InRun::LoadWithMods(Object& item) {
  WeaponMods& mods = *item.Require<WeaponMods>();
  const size_t slot = EquipSwap::SlotOf(item);
  int lines = 0;
  for (const Mod& mod : ModTable::All()) {
    const bool isBase = std::count(BaseMods(slot).begin(), BaseMods(slot).end(), mod.Id) > 0;
    // ExtraOn holds one bit for each slot: a value of 5 allows slots 0 and 2 but not 1. The
    // counter stands last in the condition, so mods that do not fit use up no line, and lines are
    // given out in the order of the table.
    const bool isRolled = (isBase || (mod.ExtraOn >> slot & 1) != 0) && ++lines <= kMostMods[slot];
    const float base = mod.Written == Mod::Form::Percent ? 125 : 8;
    // Mods left out are set to 0, which also clears what the item had rolled. Base mods and flags
    // get 125 or 8, and the others the top of their range.
    mod.OnItem.Set(mods, !isRolled ? 0 : isBase || mod.OnItem.IsFlag() ? base : mod.Extra.High);
  }
}

void InRun::WearEveryMod() {
  for (const Ref<Object>& item : PlayerBase::Instance->WeaponModsList) LoadWithMods(*item);
  // Comes after the loop, so that the status is reckoned once from all the items.
  PlayerBase::Instance->PlayerStatusReload();
}

void InRun::TourWindows(TestGame& game, const std::function<void(std::string_view)>& visit) {
  const auto see = [&](std::string_view name) {
    game.Run(kSettleFrames);
    visit(name);
  };
  game.Tap(kPauseButton);
  see("pause");
  game.Tap("MainUI/PauseWindow/Pause_Status_Root/ConfigButton");
  see("config");
  game.Tap(kConfigClose);
  game.Tap("MainUI/PauseWindow/Pause_Status_Root/EquipButton");
  see("status");
  game.Tap(kStatusClose);
  game.Tap(kPauseButton);

  game.Run(kSettleFrames);
  game.Hold(kUseButton);
  game.Tap(kCompareFound);
  see("compare");
  game.Tap(kCompareStatus);
  game.Tap(kCompareStatus);

  MainUI::Instance->AUI_AllDestroy_Pop();
  game.Hold(kBagButton);
  see("bag");
  // Nothing closes the bag afterwards, so the caller gets the game back with it open.
  game.Tap(BagSlot(0));
  see("bag-selected");
}
