#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/scene/Component.h"
#include "player/ModTable.h"

/// Makes equipment: random finds, and the Oblivex.
class ItemManager : public Component {
 public:
  static inline Singleton<ItemManager> Instance;

  Asset<Template> Bow;
  Asset<Template> ChargeMagic;
  Asset<Template> Acc;

  static void Describe(Schema<ItemManager>& schema);

  /// Makes a random item among those on the floor; the caller places it. Each mod's luck is drawn between
  /// `SetMinRarity` and `SetMaxRarity` (0 to 1), an `SetAddAreaLv` of 100 counts as one area further on, and
  /// `SetModsAdd` adds mods.
  Ref<Object> RandomItemSelect(float SetMinRarity, float SetMaxRarity, float SetAddAreaLv, int SetModsAdd);

  /// Makes the final weapon, with the mods of the worn bow.
  Ref<Object> Oblivex_Instant();

  void DropItemAllDelete();

 private:
  /// What every draw for one item goes by.
  struct Odds {
    float MinRarity;
    float MaxRarity;
    float AddAreaLv;
  };

  void OnCreate() override;

  /// Gives the item its sub-type and base mods, and answers how many more extra mods the sub-type brings.
  int RollKind(WeaponMods& item, const Odds& odds);
  int RollBow(WeaponMods& item, const Odds& odds);
  int RollFocus(WeaponMods& item, const Odds& odds);
  void RollAmulet(WeaponMods& item, const Odds& odds);

  void ModsListGet(const WeaponMods& item);
  void RollExtras(WeaponMods& item, const Odds& odds, int count);
  void RollMod(WeaponMods& item, const Odds& odds, ModsID id, ModRange range);

  /// Draws a mod level, from 0 to 1, that grows with the area, the floor and the luck `SetRarity`.
  float ModsLv(float SetRarity, float SetAddAreaLv);
  float DrawLevel(const Odds& odds);
  int ModsCount(const Odds& odds, int modsAdd);

  /// The extra mods that the item being rolled may still draw.
  std::vector<ModsID> ModsIDList;

  /// The most recent mod level, as a rarity.
  int LastRarity = 0;
};
