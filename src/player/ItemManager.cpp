/*
 * Rolls random equipment and makes the final weapon from a copy of the worn bow. A find is spawned
 * from one of three templates, gets a sub-type and base mods that suit its kind, and then draws
 * extra mods from the shared mod table. Every mod value comes from a level between 0 and 1 drawn
 * by `ModsLv`, which also leaves that level in `LastRarity`. Because of this side effect, the
 * order of the draws decides which rarity an item ends up with.
 */
#include "player/ItemManager.h"

#include "core/MainManager.h"
#include "platform/math/Random.h"
#include "platform/scene/Schema.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "ui/GameOverWindow.h"

namespace {

using enum WeaponMods::RapidBulletType;
using enum WeaponMods::ChargeBulletType;
using enum WeaponMods::AccType;

/// One row of a table that is rolled from 0 to 999: it takes the rolls above the row before it, up to `UpTo`.
template <class T>
struct Chance {
  // Inclusive, and it must rise from row to row, since the first row that fits wins.
  int UpTo;
  T Result;
};

template <class T, size_t Count>
T Draw(const Chance<T> (&table)[Count]) {
  // The last row's bound is also the top of the roll, so the search always finds a row. In `kBows`
  // a roll of 600 passes 550 and stops at 675, giving `R_SlowBreaker`.
  const int roll = Random::Int(0, table[Count - 1].UpTo);
  return std::find_if(table, table + Count, [roll](const Chance<T>& row) { return roll <= row.UpTo; })->Result;
}

// Rolls up to 400 give a bow, 401 to 800 a charge weapon and 801 to 999 an amulet. The rows hold
// member pointers, so the template itself is read from the manager only when an item is spawned.
constexpr Chance<Asset<Template> ItemManager::*> kKinds[]{
    {400, &ItemManager::Bow}, {800, &ItemManager::ChargeMagic}, {999, &ItemManager::Acc}};

constexpr Chance<WeaponMods::RapidBulletType> kBows[]{{200, R_Single},      {400, R_Double},    {550, R_Triple},
                                                      {675, R_SlowBreaker}, {800, R_MasterKey}, {950, R_Faster},
                                                      {999, R_NurfGun}};

constexpr Chance<WeaponMods::ChargeBulletType> kFocuses[]{{250, C_Barage}, {500, C_Array}, {650, C_Round},
                                                          {850, C_Spread}, {980, C_Orbit}, {999, C_Mu}};

constexpr Chance<WeaponMods::AccType> kAmulets[]{{100, A_Basic}, {350, A_Kick}, {500, A_Last},
                                                 {700, A_Pene},  {900, A_Jump}, {999, A_First}};

// The two weapons that are all but useless in themselves make up for it with more mods.
constexpr int kNurfGunMods = 2;
constexpr int kMuMods = 5;

constexpr ModRange kAttack{10, 125};
constexpr ModRange kSpeedUp{10, 70};

}  // namespace

void ItemManager::Describe(Schema<ItemManager>& schema) {
  schema.Field("Bow", &ItemManager::Bow)
      .Field("ChargeMagic", &ItemManager::ChargeMagic)
      .Field("Acc", &ItemManager::Acc);
}

void ItemManager::OnCreate() { Instance.Claim(*this); }

Ref<Object> ItemManager::RandomItemSelect(float SetMinRarity, float SetMaxRarity, float SetAddAreaLv, int SetModsAdd) {
  ++GameOverWindow::Instance->Count_WeaponGet;
  const Odds odds{SetMinRarity, SetMaxRarity, SetAddAreaLv + MainManager::Instance->AddRarityLv};
  Log::Debug("ItemLv:", odds.AddAreaLv);
  LastRarity = 0;

  const Ref<Object> object = Scene::Spawn(this->*Draw(kKinds), MainManager::Instance->DropItemPool);
  WeaponMods& item = *object->Require<WeaponMods>();
  // Starts the maximum that `RollExtras` builds up; the base mods rolled next leave it untouched.
  item.Rarity = 0;
  SetModsAdd += RollKind(item, odds);
  // `ModsCount` runs before `RollExtras` begins and draws a level of its own. If the first extra
  // mod is a flag, that is the level it counts.
  RollExtras(item, odds, ModsCount(odds, SetModsAdd));
  return object;
}

// The kind is read from the spawned item, so each template must carry the right `weapontype`.
int ItemManager::RollKind(WeaponMods& item, const Odds& odds) {
  if (item.weapontype == WeaponMods::WeaponType::Rapid) return RollBow(item, odds);
  if (item.weapontype == WeaponMods::WeaponType::Charge) return RollFocus(item, odds);
  RollAmulet(item, odds);
  return 0;
}

int ItemManager::RollBow(WeaponMods& item, const Odds& odds) {
  RollMod(item, odds, ModsID::AddAttack, kAttack);
  RollMod(item, odds, ModsID::AddBulletSpeed, {10, 100});
  RollMod(item, odds, ModsID::AddRange, {10, 200});
  item.rapidbullettype = Draw(kBows);
  return item.rapidbullettype == R_NurfGun ? kNurfGunMods : 0;
}

int ItemManager::RollFocus(WeaponMods& item, const Odds& odds) {
  RollMod(item, odds, ModsID::AddAttack, kAttack);
  RollMod(item, odds, ModsID::AddChargeLv, {3, 10});
  RollMod(item, odds, ModsID::AddChargeSpeed, kSpeedUp);
  item.chargebullettype = Draw(kFocuses);
  return item.chargebullettype == C_Mu ? kMuMods : 0;
}

void ItemManager::RollAmulet(WeaponMods& item, const Odds& odds) {
  // Drawn before the mods, because the range of the critical damage depends on it. The comparisons
  // below set at most one flag, and none for `A_Basic`.
  item.acctype = Draw(kAmulets);
  item.Mod_KickCrit = item.acctype == A_Kick;
  item.Mod_LastShotCrit = item.acctype == A_Last;
  item.Mod_FirstPenetrate = item.acctype == A_Pene;
  item.Mod_JumpCrit = item.acctype == A_Jump;
  item.Mod_FirstShotCrit = item.acctype == A_First;

  RollMod(item, odds, ModsID::AddCritPer, {5, 30});
  RollMod(item, odds, ModsID::AddCritDamPer, item.acctype == A_Pene ? ModRange{110, 130} : ModRange{125, 200});
  RollMod(item, odds, ModsID::AddArrowStock, {10, 30});
  RollMod(item, odds, ModsID::AddArrowRechargeSpeed, kSpeedUp);
}

void ItemManager::ModsListGet(const WeaponMods& item) {
  ModsIDList.clear();
  for (const Mod& mod : ModTable::All()) {
    // `ExtraOn` has one bit for each weapon type, counted from the lowest: a value of 5 admits the
    // types numbered 0 and 2.
    if (mod.ExtraOn >> static_cast<int>(item.weapontype) & 1) ModsIDList.push_back(mod.Id);
  }
}

/// Only these count toward the rarity. A flag draws no level, so it counts the one drawn before it.
void ItemManager::RollExtras(WeaponMods& item, const Odds& odds, int count) {
  ModsListGet(item);
  // The list can run out first, so an item may get fewer mods than `count`; a count of zero or
  // less gives none.
  for (int drawn = 0; drawn < count && !ModsIDList.empty(); ++drawn) {
    const Mod& mod = ModTable::Of(Random::Pick(ModsIDList));
    if (mod.OnItem.IsFlag()) {
      mod.OnItem.Set(item, 1);
    } else {
      RollMod(item, odds, mod.Id, mod.Extra);
    }
    // Keeps a mod from being drawn twice for one item.
    std::erase(ModsIDList, mod.Id);
    item.Rarity = std::max(item.Rarity, LastRarity);
  }
}

void ItemManager::RollMod(WeaponMods& item, const Odds& odds, ModsID id, ModRange range) {
  // Rounded down, so the top of a range is reached only at level 1. For `kAttack`, level 0.5 gives
  // 67.5 and so 67.
  ModTable::Of(id).OnItem.Set(item, std::floor(Lerp(range.Low, range.High, DrawLevel(odds))));
}

float ItemManager::DrawLevel(const Odds& odds) {
  return ModsLv(Random::Float(odds.MinRarity, odds.MaxRarity), odds.AddAreaLv);
}

float ItemManager::ModsLv(float SetRarity, float SetAddAreaLv) {
  // With an area level of 300 and 100 added, `depth` is 0.4, so the least level is 0.2 and the
  // random end lies between 0.2 and 0.8. If that end comes out as 0.8, a luck of 0.5 gives level
  // 0.5. Zero luck always gives the least level.
  const float depth = (MainManager::Instance->AreaLv() + SetAddAreaLv) * 0.001f;
  const float least = depth * 0.5f;
  // The cap is needed because the random end can reach twice `depth`, which passes 1 once `depth`
  // exceeds 0.5.
  const float level = std::min(1.0f, Lerp(least, Random::Float(least, depth * 2), SetRarity));
  LastRarity = FloorToInt(level * WeaponMods::kMaxRarity);
  return level;
}

int ItemManager::ModsCount(const Odds& odds, int modsAdd) {
  // Level 0.5 gives 3.5, rounded down to 3, so the item gets 3 to 5 mods plus `modsAdd`.
  const int fewest = FloorToInt(Lerp(1, 6, DrawLevel(odds)));
  const int count = modsAdd + Random::Int(fewest, fewest + 2);
  Log::Debug("ModsCount", count);
  return count;
}

Ref<Object> ItemManager::Oblivex_Instant() {
  const Object& worn = *PlayerBase::Instance->WeaponModsList[0];
  // The copy brings along all the mods of the worn bow, which must exist; only the rarity and the
  // bullet type are replaced below.
  const Ref<Object> object = Scene::Copy(worn, worn.Position(), 0, MainManager::Instance->DropItemPool);
  WeaponMods& item = *object->Require<WeaponMods>();
  item.Rarity = LastRarity = WeaponMods::kMaxRarity;
  item.rapidbullettype = R_Oblivex;
  return object;
}

void ItemManager::DropItemAllDelete() { MainManager::Instance->DropItemPoolReset(); }
