/*
 * Rolls items through `ItemManager` and compares their kinds, mods, rarity and texts with what the
 * tables promise. Other tests set mods straight on the archer's worn items and read back their
 * text, or her stats after `PlayerStatusReload`. They run on the `ArcheryRange` fixture, which
 * starts with several worn mods zeroed and fails any test that leaves a fault in `Game.Faults`.
 */
#include <map>
#include <set>

#include "player/ArcheryRange.h"
#include "player/ItemManager.h"
#include "player/ModTable.h"

namespace {

using Kind = WeaponMods::WeaponType;

class Equipment : public ArcheryRange {
 protected:
  /// Rolls many items, a few at a time so that the floor does not fill up.
  void RollMany(int count, float addAreaLv, int modsAdd, const std::function<void(WeaponMods&)>& inspect) {
    // Counting from 1 puts the clear-out after each hundredth roll, so 20000 rolls make 200 of
    // them. An item may be deleted soon after `inspect` returns, so a callback must copy what it
    // wants to keep.
    for (int roll = 1; roll <= count; ++roll) {
      inspect(*ItemManager::Instance->RandomItemSelect(0, 1, addAreaLv, modsAdd)->Require<WeaponMods>());
      if (roll % 100 != 0) continue;
      ItemManager::Instance->DropItemAllDelete();
      Game.Run();
    }
  }

  static std::set<int> ModsOn(const WeaponMods& item) {
    std::set<int> ids;
    for (const Mod& mod : ModTable::All()) {
      // A mod at zero or below counts as absent.
      if (mod.OnItem.Get(item) > 0) ids.insert(static_cast<int>(mod.Id));
    }
    return ids;
  }

  static std::string_view SubType(const WeaponMods& item) {
    // The item's kind picks one of the three names, so the array must keep the order of
    // `WeaponType`'s values. The other two names are looked up and dropped.
    return std::array{NameOf(item.rapidbullettype), NameOf(item.chargebullettype),
                      NameOf(item.acctype)}[static_cast<size_t>(item.weapontype)];
  }
};

TEST_F(Equipment, SubTypesComeAsOftenAsTheirTablesSay) {
  constexpr int kRolls = 20000;
  // The shares add up to about 1000: some 401 for the `R_` types, 400 for `C_` and 199 for `A_`. A
  // change to one table's weights shifts its neighbours as well.
  const std::map<std::string_view, float> perMille{
      {"R_Single", 80.6f}, {"R_Double", 80.2f},  {"R_Triple", 60.2f},  {"R_SlowBreaker", 50.1f}, {"R_MasterKey", 50.1f},
      {"R_Faster", 60.2f}, {"R_NurfGun", 19.6f}, {"C_Barage", 100.4f}, {"C_Array", 100},         {"C_Round", 60},
      {"C_Spread", 80},    {"C_Orbit", 52},      {"C_Mu", 7.6f},       {"A_Basic", 20.1f},       {"A_Kick", 49.8f},
      {"A_Last", 29.9f},   {"A_Pene", 39.8f},    {"A_Jump", 39.8f},    {"A_First", 19.7f}};
  std::map<std::string_view, int> seen;
  RollMany(kRolls, 0, 0, [&](WeaponMods& item) { ++seen[SubType(item)]; });
  // Must come before the loop, where `seen[name]` would add an entry for a type that never came
  // up.
  EXPECT_EQ(seen.size(), perMille.size());
  for (const auto& [name, share] : perMille) {
    const float expected = share * kRolls / 1000;
    // Four times the square root is about four standard deviations of such a count. `R_Single`
    // expects 1612 and may be off by about 161; `C_Mu` expects 152 and may be off by about 49.
    EXPECT_NEAR(seen[name], expected, 4 * std::sqrt(expected)) << name;
  }
}

TEST_F(Equipment, EarlyFindsAreHumble) {
  MainManager::Instance->FloorCount = 1;
  std::map<std::string_view, std::set<size_t>> extras;
  RollMany(3000, 0, 0, [&](WeaponMods& item) {
    EXPECT_GE(item.Rarity, 55);
    EXPECT_LE(item.Rarity, 220);
    // Three mods are taken as the base, and the rest are extras. The sizes are unsigned, so an
    // item with fewer than three would wrap round to a huge count and fail the upper bound below.
    if (item.weapontype != Kind::Acc) extras[SubType(item)].insert(ModsOn(item).size() - 3);
  });
  for (const auto& [name, counts] : extras) {
    // Two types carry more: plain ones have 1 to 4 extras, `R_NurfGun` 3 to 6, and `C_Mu` 6 to 9.
    const size_t bonus = name == "R_NurfGun" ? 2 : name == "C_Mu" ? 5 : 0;
    // The set is sorted, so its first entry is the fewest seen. That minimum must really turn up
    // among the rolls, while the maximum is only a ceiling.
    EXPECT_EQ(*counts.begin(), 1 + bonus) << name;
    EXPECT_LE(*counts.rbegin(), 4 + bonus) << name;
  }
}

TEST_F(Equipment, TheBestPossibleItemHasEveryModOfItsKindAtItsTop) {
  const std::set<int> elements{22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
  const std::map<std::string_view, int> amuletFlags{
      {"A_Jump", 15}, {"A_Kick", 17}, {"A_Pene", 18}, {"A_First", 19}, {"A_Last", 20}};
  // The comparison is exact, so a mod that belongs to another kind fails it just as a missing one
  // does.
  RollMany(200, 2000, 40, [&](WeaponMods& item) {
    std::set<int> expected = elements;
    if (item.weapontype == Kind::Rapid) {
      // With the 12 elements, a bow comes to 19 mods, and a charge item below to 20.
      expected.insert({0, 1, 2, 3, 4, 6, 8});
      EXPECT_EQ(item.Mod_AddRange, 200);
    } else if (item.weapontype == Kind::Charge) {
      expected.insert({0, 3, 4, 5, 6, 8, 11, 12});
      EXPECT_EQ(item.Mod_AddChargeSpeed, 70) << "no extra overwrites a base mod";
    } else {
      // Assigned, not inserted: amulets carry none of the elements. `A_Basic` is missing from the
      // map of flags and stays at these 11.
      expected = {3, 4, 6, 7, 8, 9, 10, 13, 14, 16, 21};
      if (amuletFlags.contains(SubType(item))) expected.insert(amuletFlags.at(SubType(item)));
      EXPECT_EQ(item.Mod_AddCritDamPer, item.Mod_FirstPenetrate ? 130 : 200);
    }
    EXPECT_EQ(ModsOn(item), expected);
    // 1000 is also the highest rarity with a colour of its own; the test of names below shows 1001
    // turning grey.
    EXPECT_EQ(item.Rarity, 1000);
  });
}

TEST_F(Equipment, TheOblivexIsTheWornBowMadeNew) {
  // Gives the worn bow something of its own, so that the comparison of texts shows it was carried
  // over.
  Player.RapidMods->Mod_FreezeArrow = 12;
  WeaponMods& oblivex = *ItemManager::Instance->Oblivex_Instant()->Require<WeaponMods>();
  Game.Run();
  EXPECT_EQ(oblivex.NameGet(), "<color=#ff9955>Oblivex</color>");
  EXPECT_EQ(oblivex.ModText(), "<color=#ff55ff>Exceed Space-Time...</color>\n" + Player.RapidMods->ModText());
  EXPECT_EQ(oblivex.WeaponID, 7);
  EXPECT_EQ(oblivex.Ren->Picture, Resources::Load<Sprite>("Sprite/Item/Bow/R_Oblivex"));
  // The worn bow must stay as it was; the Oblivex is a separate item.
  EXPECT_FALSE(Player.RapidMods->IsOblivex());
}

TEST_F(Equipment, NamesTakeTheColourOfTheirRarity) {
  WeaponMods& bow = *Player.RapidMods;
  // The values sit on the edges: 249 is still white where 250 is green, and 999 differs from 1000.
  // The last two lie outside the range of 0 to 1000.
  for (const auto& [rarity, tag] : {std::pair{249, "<color=#ffffff>"},
                                    {250, "<color=#55ff55>"},
                                    {500, "<color=#55ffff>"},
                                    {999, "<color=#ff55ff>"},
                                    {1000, "<color=#ff9955>"},
                                    {1001, "<Color=#555555>"},
                                    {-1, "<Color=#555555>"}}) {
    bow.Rarity = rarity;
    EXPECT_EQ(bow.NameGet(), Concat(tag, "Wayfarer's Bow</color>"));
  }
  // Expects two faults, as many as there are rarities out of range, and takes them out so that the
  // fixture's `TearDown` finds the list empty.
  EXPECT_EQ(std::exchange(Game.Faults, {}).size(), 2u);
}

TEST_F(Equipment, ModsAreWrittenInTheirFormsAndSummedIntoStats) {
  WeaponMods& focus = *Player.ChargeMods;
  focus.Mod_AddArrowStock = 2;
  // Set on two items at once, to show that a flag worn twice still comes out as a plain yes.
  focus.Mod_ChargeParry = Player.RapidMods->Mod_ChargeParry = true;
  focus.Mod_TeleportCostReduce = 4;
  focus.Mod_PoisonArrow = 5;
  focus.Mod_BurningDamage = 35;
  // The lines do not follow the order of the assignments: burn comes before poison, though it was
  // set after it. Attack and charge speed, which the fixture zeroed, get no line.
  EXPECT_EQ(focus.ModText(),
            "<color=#ff55ff>Charge levels 3</color>\n"
            "<color=#ffff55>Arrows +2</color>\n"
            "<color=#ff55ff>Charged shots parry</color>\n"
            "<color=#ff55ff>Teleport cost -4</color>\n"
            "<color=#ff0055>Burn damage +35%</color>\n"
            "<color=#55ff55>Poison chance +5%</color>\n");

  Player.PlayerStatusReload();
  // The fixture's 10 arrows and the 2 added above. The larger quiver does not fill itself: the
  // stock stays at 10.
  EXPECT_EQ(Player.i_ArrowStockMax, 12);
  EXPECT_EQ(Player.i_ArrowStock, 10);
  EXPECT_TRUE(Player.ChargeParry);
  EXPECT_TRUE(ModTable::StatText(Player).starts_with("<color=#ffffff>Attack 100%</color>\n"));

  Player.AccMods->Mod_AddArrowStock = 1;
  Player.PlayerStatusReload();
  EXPECT_EQ(Player.i_ArrowStock, 3);
}

TEST_F(Equipment, EverySubTypeHasAnIconAndANameInBothLanguages) {
  const auto check = [](std::string_view folder, const auto& names) {
    for (const std::string_view name : names) {
      // Values without a name leave empty entries in the table, which have neither icon nor text.
      if (name.empty()) continue;
      EXPECT_TRUE(Resources::Find<Sprite>(Concat("Sprite/Item/", folder, "/", name))) << name;
      EXPECT_NE(MainManager::LanguageTextSearch_String(name), "") << name;
    }
  };
  for (const auto language : {ConfigHolder::SetLanguage::Japanese, ConfigHolder::SetLanguage::English}) {
    // Set before the checks, since the text looked up depends on the language in force.
    ConfigHolder::Instance->setlanguage = language;
    check("Bow", kMemberNames<WeaponMods::RapidBulletType>);
    check("ChargeMagic", kMemberNames<WeaponMods::ChargeBulletType>);
    check("Amulet", kMemberNames<WeaponMods::AccType>);
  }
}

TEST_F(Equipment, AnItemThatFallsOutOfTheMapComesBackAndLands) {
  const Ref<Object> item = ItemManager::Instance->RandomItemSelect(0, 1, 0, 0);
  // The range's floor is 40 wide around x = 0, so it ends at x = -20 and the item falls past its
  // edge.
  item->SetPosition({-25, 0});
  ASSERT_TRUE(Game.RunUntil([&] { return Game.Logged("アイテムリスポン") > 0; }));
  Game.RunSeconds(2);
  // The floor's top is at y = 0, so an item back at the origin and at rest lies almost no distance
  // from it.
  EXPECT_LT(item->Position().Length(), 0.2f);
}

}  // namespace
