/*
 * Ties each mod to the item field that holds it, the player stat it feeds, its colour, its written
 * form and its roll range, all in one constant table. The two text builders walk that table in
 * order and pass each row's value to AppendLine, which drops whatever is not above zero. They
 * differ only in the owner they read from and in whether a plus sign is handed down. The order of
 * the rows is therefore the order of the lines in both texts.
 */
#include "player/ModTable.h"

#include <algorithm>
#include <array>

#include "core/MainManager.h"
#include "platform/Concat.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"

namespace {

using enum ModsID;
using enum Mod::Form;
using P = PlayerBase;
using W = WeaponMods;

// The enumerator's value is used as a bit position, so the masks can be joined with |, and a kind
// is tested by shifting 1 by its own value. Enumerators must stay distinct and below the bit width
// of unsigned.
constexpr unsigned kBow = 1u << static_cast<int>(W::WeaponType::Rapid);
constexpr unsigned kFocus = 1u << static_cast<int>(W::WeaponType::Charge);
constexpr unsigned kAmulet = 1u << static_cast<int>(W::WeaponType::Acc);
// Matches either shooting kind but not the amulet.
constexpr unsigned kWeapons = kBow | kFocus;

/// The mod sheet's row for mod 0.
constexpr int kFirstLabelRow = 4;

// The member pointers carry the field's type, so the same row layout serves int, float and bool
// fields. Rows that stop after the form keep an ExtraOn of 0, which matches no kind of item, and
// an empty range. In AddCritPer, {1, 15} means 1 at the worst mod level and 15 at the best. A new
// mod needs its enumerator, a field on both classes, a row here and a label in the sheet.
constexpr std::array kMods{
    Mod{AddAttack, &W::Mod_AddAttack, &P::Attack, W::WhiteColor, Percent},
    Mod{AddBulletSpeed, &W::Mod_AddBulletSpeed, &P::SpeedPer, W::WhiteColor, Percent},
    Mod{AddRange, &W::Mod_AddRange, &P::RangePer, W::WhiteColor, Percent},
    Mod{AddCritPer, &W::Mod_AddCritPer, &P::CriticalPer, W::CritColor, Percent, kWeapons, {1, 15}},
    Mod{AddCritDamPer, &W::Mod_AddCritDamPer, &P::CriticalDamagePer, W::CritColor, Percent, kWeapons, {5, 25}},
    Mod{AddChargeLv, &W::Mod_AddChargeLv, &P::i_ChargeMaxLv, W::PinkColor, Bare},
    Mod{AddChargeSpeed, &W::Mod_AddChargeSpeed, &P::f_ChargeSpeed, W::PinkColor, Percent, kBow | kAmulet, {10, 35}},
    Mod{AddArrowStock, &W::Mod_AddArrowStock, &P::i_ArrowStockMax, W::GoldColor, Plus},
    Mod{AddArrowRechargeSpeed,
        &W::Mod_AddArrowRechargeSpeed,
        &P::ArrowReloadSpeed,
        W::GoldColor,
        Percent,
        kWeapons,
        {5, 35}},
    Mod{AddGoldPer, &W::Mod_AddGoldPer, &P::GetGoldPer, W::GoldColor, Percent, kAmulet, {10, 100}},
    Mod{AddInbinsibleTime, &W::Mod_AddInbinsibleTime, &P::InbinsibleTime, W::PinkColor, Percent, kAmulet, {10, 100}},
    Mod{ChargeShield, &W::Mod_ChargeShield, &P::ChargeShield, W::PinkColor, Bare, kFocus, {1, 5}},
    Mod{ChargeParry, &W::Mod_ChargeParry, &P::ChargeParry, W::PinkColor, Flag, kFocus},
    Mod{RevengeExplosion, &W::Mod_RevengeExplosion, &P::RevengeExplosion, W::WhiteColor, Percent, kAmulet, {10, 300}},
    Mod{JumpArrow, &W::Mod_JumpArrow, &P::JumpArrow, W::WhiteColor, Percent, kAmulet, {10, 100}},
    Mod{JumpCrit, &W::Mod_JumpCrit, &P::JumpCritical, W::CritColor, Flag},
    Mod{KickExplosion, &W::Mod_KickExplosion, &P::KickExplosion, W::WhiteColor, Percent, kAmulet, {10, 100}},
    Mod{KickCrit, &W::Mod_KickCrit, &P::KickCritical, W::CritColor, Flag},
    Mod{FirstPenetrate, &W::Mod_FirstPenetrate, &P::FirstPenetrate, W::PinkColor, Flag},
    Mod{FirstShotCrit, &W::Mod_FirstShotCrit, &P::ArrowMaxCrit, W::CritColor, Flag},
    Mod{LastShotCrit, &W::Mod_LastShotCrit, &P::ArrowLastCrit, W::CritColor, Flag},
    Mod{TeleportCostReduce, &W::Mod_TeleportCostReduce, &P::TeleportCostReduce, W::PinkColor, Minus, kAmulet, {1, 10}},
    Mod{BurningArrow, &W::Mod_BurningArrow, &P::BurningArrow, W::FireColor, Percent, kWeapons, {5, 33}},
    Mod{BurningDamage, &W::Mod_BurningDamage, &P::BurningDamage, W::FireColor, Percent, kWeapons, {10, 25}},
    Mod{DestroyEnemyExp_B,
        &W::Mod_DestroyEnemyExp_B,
        &P::DestroyExplosion_B,
        W::FireColor,
        Percent,
        kWeapons,
        {10, 50}},
    Mod{PoisonArrow, &W::Mod_PoisonArrow, &P::PoisonArrow, W::PoisonColor, Percent, kWeapons, {5, 33}},
    Mod{PoisonDamage, &W::Mod_PoisonDamage, &P::PoisonDamage, W::PoisonColor, Percent, kWeapons, {10, 25}},
    Mod{DestroyEnemyExp_P,
        &W::Mod_DestroyEnemyExp_P,
        &P::DestroyExplosion_P,
        W::PoisonColor,
        Percent,
        kWeapons,
        {10, 50}},
    Mod{LightningArrow, &W::Mod_LightningArrow, &P::LightningArrow, W::LightningColor, Percent, kWeapons, {5, 33}},
    Mod{LightningDamage, &W::Mod_LightningDamage, &P::LightningDamage, W::LightningColor, Percent, kWeapons, {10, 25}},
    Mod{DestroyEnemyExp_L,
        &W::Mod_DestroyEnemyExp_L,
        &P::DestroyExplosion_L,
        W::LightningColor,
        Percent,
        kWeapons,
        {10, 50}},
    Mod{FreezeArrow, &W::Mod_FreezeArrow, &P::FreezeArrow, W::FreezeColor, Percent, kWeapons, {5, 33}},
    Mod{FreezeDamage, &W::Mod_FreezeDamage, &P::FreezeDamage, W::FreezeColor, Percent, kWeapons, {10, 25}},
    Mod{DestroyEnemyExp_F,
        &W::Mod_DestroyEnemyExp_F,
        &P::DestroyExplosion_F,
        W::FreezeColor,
        Percent,
        kWeapons,
        {10, 50}},
};

// Builds one line as colour tag, label, sign, number, unit, colour end and line break. For a
// Percent mod worth 5, the part after the label is +5% when plus is "+", and 5% when it is empty.
void AppendLine(std::string& text, const Mod& mod, float value, std::string_view plus) {
  // A flag reads as 1 when set and 0 when not, so this one test covers flags and numbers alike.
  if (value <= 0) return;
  text += mod.ColorTag;
  // The label row is computed from the enumerator, not from the place in kMods: an id of value 2
  // reads row 6. Reordering the table leaves labels right, while renumbering ModsID means moving
  // the sheet's rows too.
  text += MainManager::LanguageTextSearch(kFirstLabelRow + static_cast<int>(mod.Id));
  if (mod.Written == Percent || mod.Written == Plus) text += plus;
  // The minus is fixed, unlike the plus, so a reduction shows its sign in both texts.
  if (mod.Written == Minus) text += '-';
  // A flag has no number to show; its label alone says that it is on.
  if (mod.Written != Flag) AppendText(text, value);
  if (mod.Written == Percent) text += '%';
  text += W::ColorEnd;
  text += '\n';
}

}  // namespace

// The span points into a constant with static storage, so callers may keep it for as long as the
// program runs.
std::span<const Mod> ModTable::All() { return kMods; }

// Searches by id, so it does not depend on the rows following the enumerators' values. The id must
// have a row, because the result is dereferenced as it is found. The reference stays valid for the
// whole program.
const Mod& ModTable::Of(ModsID id) {
  return *std::find_if(kMods.begin(), kMods.end(), [id](const Mod& mod) { return mod.Id == id; });
}

std::string ModTable::ItemText(const WeaponMods& item) {
  std::string text;
  for (const Mod& mod : kMods) AppendLine(text, mod, mod.OnItem.Get(item), "+");
  return text;
}

std::string ModTable::StatText(const PlayerBase& player) {
  std::string text;
  for (const Mod& mod : kMods) AppendLine(text, mod, mod.Stat.Get(player), "");
  return text;
}
