/*
 * Sets up the player's lives, money, energy and equipment at the start, and works out her stats
 * from what she wears. PlayerStatusReload reads the three slots of WeaponModsList, so
 * FirstEquipInstant has to fill them first. It can be called again after a change of equipment.
 */
#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/UiImage.h"
#include "player/ModTable.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "ui/MainUI.h"

namespace {

// Lives on top of the base, before any that were bought.
constexpr int kFreeLives = 5;
constexpr int kTrialLives = 2;

// The order is the slot order that PlayerStatusReload relies on: rapid, charge, accessory.
constexpr std::array kStartingKit{"PlayerAttack/RapidWeapons/RapidWeapon", "PlayerAttack/ChargeWeapons/ChargeWeapon",
                                  "PlayerAttack/Acc/Acc"};

}  // namespace

void PlayerBase::FirstStatsSet() {
  // Two bought lives add 5 + 2 = 7, while a trial adds 2 whatever was bought. The sum with the
  // base is then held to kLifeLimit.
  const int bought = std::min(ConfigHolder::Instance->LifeAdd_Tears, kLifeLimit);
  Add_PlayerMaxLife = MainManager::Instance->IsTrial() ? kTrialLives : kFreeLives + bought;
  PlayerLife = PlayerMaxLife = std::clamp(Base_PlayerMaxLife + Add_PlayerMaxLife, Base_PlayerMaxLife, kLifeLimit);
  LifeIconAddReload();
  FirstEquipInstant();
  InbinsibleTimeCount = 0;
  i_ChargeLv = 0;
  InGameMoney = 0;
  MoneyReload();
  TeleportEnergy = kFullEnergy;
  TeleportEnergyReload();
  actionanim = ActionAnim::Idle;
  PlayerStatusReload();
  ArrowReloadAll();
}

void PlayerBase::FirstEquipInstant() {
  MainManager::Instance->PlayerEquips->DestroyChildren();
  for (size_t slot = 0; slot < kStartingKit.size(); ++slot) {
    const Ref<Object> item = Scene::Spawn(Resources::Load<Template>(kStartingKit[slot]));
    WeaponMods& mods = *item->Require<WeaponMods>();
    mods.Stow();
    mods.MouMita = true;
    WeaponModsList[slot] = MainUI::Instance->OldEquip(slot) = item;
  }
}

void PlayerBase::PlayerStatusReload() {
  RapidMods = WeaponModsList[0]->Require<WeaponMods>();
  ChargeMods = WeaponModsList[1]->Require<WeaponMods>();
  AccMods = WeaponModsList[2]->Require<WeaponMods>();
  for (const Ref<WeaponMods>& item : {RapidMods, ChargeMods, AccMods}) item->WeaponNameSetting();

  for (const Mod& mod : ModTable::All()) {
    // Set overwrites the old value, so repeated reloads do not pile up. The bases below must
    // therefore be added after this loop: a SpeedPer of 20 becomes 120, which turns an arrow's
    // speed of 5 into 6.
    mod.Stat.Set(*this, mod.OnItem.Get(*RapidMods) + mod.OnItem.Get(*ChargeMods) + mod.OnItem.Get(*AccMods));
  }
  Attack += Base_Attack;
  SpeedPer += 100;
  RangePer += 100;

  // A smaller quiver drops the surplus; a larger one is not filled.
  i_ArrowStock = std::min(i_ArrowStock, i_ArrowStockMax);
  ArrowIconAddReload();
  ArrowIconReload();
  ShieldOverCheck();
  OrbitReset();
  NextCritIcon->Sprite = AccMods->Ren->Picture;
}

void PlayerBase::TeleportEnergyAdd(int AddEnergy) {
  // Energy beyond full is lost.
  TeleportEnergy = std::min(kFullEnergy, TeleportEnergy + AddEnergy);
  TeleportEnergyReload();
}
