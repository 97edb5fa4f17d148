#include "play/Outfit.h"

#include "core/MainManager.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "ui/MainUI.h"

namespace {

struct Weapon {
  /// Of a rapid shot, or of each level of a charge.
  float Damage;
  float Range;

  /// Beyond this it scatters, or is too slow for a moving target, whatever the range.
  float TrueWithin;
};

/// By `RapidBulletType`.
constexpr std::array<Weapon, 8> kBows{{
    {32, 2, 1.6f},
    {34, 1.7f, 1.5f},
    {36, 1.5f, 1.4f},
    {45, 3, 0.8f},
    {49, 1, 0.9f},
    {28, 10, 1.7f},
    {20, 1, 0.9f},
    {0, 50, 50},
}};

/// By `ChargeBulletType`.
constexpr std::array<Weapon, 7> kFocuses{{
    {110, 2.5f, 1.5f},
    {100, 3, 1.7f},
    {45, 2.5f, 1.4f},
    {130, 1.2f, 1},
    {120, 50, 1.5f},
    {0, 0, 0},
    {0, 0, 0},
}};

/// Of the range, to allow for a target that moves away.
constexpr float kRangeUsed = 0.85f;

/// A swap has to be worth the trouble.
constexpr float kLeastGain = 1.02f;

using Set = std::array<const WeaponMods*, 3>;

const Weapon& BowOf(const WeaponMods& item) { return kBows.at(static_cast<size_t>(item.rapidbullettype)); }
const Weapon& FocusOf(const WeaponMods& item) { return kFocuses.at(static_cast<size_t>(item.chargebullettype)); }

Outfit::Shot ShotOf(const Weapon& weapon, int count) {
  const PlayerBase& player = *PlayerBase::Instance;
  return {weapon.Damage * static_cast<float>(count * player.Attack) / 100,
          std::min(weapon.TrueWithin, kRangeUsed * weapon.Range * player.RangePer / 100)};
}

/// Roughly the damage that a set deals in a second, with something added for what protects.
float Worth(const Set& set) {
  const auto total = [&](auto mod) { return static_cast<float>(set[0]->*mod + set[1]->*mod + set[2]->*mod); };
  const auto share = [&](auto mod) { return total(mod) / 100; };
  using W = WeaponMods;

  const float shooting = BowOf(*set[0]).Damage * (1 + share(&W::Mod_AddArrowRechargeSpeed));
  const float charging = FocusOf(*set[1]).Damage * (1 + share(&W::Mod_AddChargeSpeed));
  const float criticals = Clamp01(share(&W::Mod_AddCritPer)) * (share(&W::Mod_AddCritDamPer) - 1);
  const float elements = share(&W::Mod_BurningArrow) + share(&W::Mod_PoisonArrow) + share(&W::Mod_LightningArrow) +
                         share(&W::Mod_FreezeArrow);
  const float comforts = 0.3f * elements + 0.04f * total(&W::Mod_ChargeShield) + 0.05f * share(&W::Mod_AddRange) +
                         0.005f * total(&W::Mod_AddArrowStock);
  return (2 * shooting + charging) * (1 + share(&W::Mod_AddAttack)) * (1 + criticals) * (1 + comforts);
}

/// The item on the floor that is worth more than `least` in place of what is worn, or the final weapon.
Ref<Object> BestOf(const Set& worn, float least, bool keepsBow) {
  Ref<Object> best;
  for (Object* item : MainManager::Instance->DropItemPool->Children()) {
    const Ref<WeaponMods> mods = item->Get<WeaponMods>();
    if (!mods) continue;
    if (mods->IsOblivex()) return item;

    const size_t slot = EquipSwap::SlotOf(*item);
    if (keepsBow && slot == 0) continue;
    Set tried = worn;
    tried[slot] = mods.Get();
    if (Worth(tried) <= least) continue;
    least = Worth(tried);
    best = item;
  }
  return best;
}

}  // namespace

Outfit::Shot Outfit::RapidShot() { return ShotOf(BowOf(*PlayerBase::Instance->RapidMods), 1); }

Outfit::Shot Outfit::ChargeShot(int level) { return ShotOf(FocusOf(*PlayerBase::Instance->ChargeMods), level); }

Ref<Object> Outfit::BestFind(bool evenIfWorse) {
  Set worn;
  for (size_t slot = 0; slot < worn.size(); ++slot) {
    worn[slot] = MainUI::Instance->OldEquip(slot)->Get<WeaponMods>().Get();
  }

  // The final weapon is kept for the final shot, unless the equip lesson lets go of the bag for nothing else.
  const bool keepsBow = worn[0]->IsOblivex();
  if (keepsBow && !evenIfWorse) return nullptr;
  const Ref<Object> best = BestOf(worn, evenIfWorse ? 0 : Worth(worn) * kLeastGain, keepsBow);
  return best || !keepsBow ? best : BestOf(worn, 0, false);
}
