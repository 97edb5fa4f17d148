/*
 * Keeps the table of cards and turns a card's id into a title, a description or the parameters of
 * a floor. Bag lists the ids to draw from, and RollFloor starts from the drawn card's fixed values
 * and adds what depends on chance, area and area level. An id is an index into the table, and one
 * outside 0 to 22 makes the lookup throw.
 */
#include "ui/Tarot.h"

#include "core/MainManager.h"
#include "platform/Concat.h"
#include "platform/math/Random.h"
#include "world/FloorParameters.h"

namespace {

using enum MapManager::MapSize;

/// The rows of the text sheet that describe cards.
enum Line {
  // Must stay 0: unused places in a card's Lines are zero-filled, and Description skips them by
  // this value.
  kNoLine = 0,
  kChance = 27,
  kDoubleGold = 28,
  kMoreEnemies = 29,
  kFewerEnemies = 30,
  kMoreBoxes = 31,
  kRareBox = 32,
  kRarerItems = 33,
  kMerchant = 34,
  kEnergyShop = 36,
  kLifePotion = 37,
  kGacha = 38,
  kRareGacha = 39,
  kDarkness = 40,
  kRiches = 41,
  kSmallFloor = 46,
  kLargeFloor = 48,
  kTowerFloor = 49,
  kOmen = 50,
};

// A card names only what differs from these defaults. FromArea 0 matches no area in Bag, which
// counts from 1.
struct Card {
  std::string_view Title;

  /// It joins the bag in this area, so many times.
  int FromArea = 0;
  // A weight, not a percentage: with 30 copies a card is six times as likely as one with 5.
  int Copies = 0;
  std::array<Line, 6> Lines{};

  /// Small enemies added for each area reached.
  int EnemiesPerArea = 0;

  /// The rarity bonus, as a share of the area level.
  int RarityPercent = 0;
  // EnemyCount_S and RarityAdd are pointless here, as RollFloor overwrites both from the two
  // fields above.
  FloorParameters Floor{};
};

// The two cards that RollFloor treats specially. Both numbers are positions in kCards and must
// follow any reordering.
constexpr int kFool = 0;
constexpr int kHighPriestess = 2;

// Position is id, so a card inserted in the middle would shift all those after it. Lines feeds
// only the description, while the floor is built from the other fields; neither is derived from
// the other.
constexpr std::array<Card, Tarot::kHiddenCard + 1> kCards{{
    {.Title = "00: THE FOOL", .FromArea = 1, .Copies = 30, .Lines = {kChance}},
    {.Title = "01: THE MAGICIAN", .FromArea = 1, .Copies = 30, .Lines = {kDoubleGold}, .Floor = {.GoldAdd = 2}},
    {.Title = "02: THE HIGH PRIESTESS",
     .FromArea = 1,
     .Copies = 30,
     .Lines = {kFewerEnemies},
     .Floor = {.EnemyCount_L = -1}},
    {.Title = "03: THE EMPRESS",
     .FromArea = 1,
     .Copies = 15,
     .Lines = {kMoreBoxes, kRareBox, kRarerItems},
     .RarityPercent = 20,
     .Floor = {.BoxAdd = 2, .Lv2BoxAdd = 1}},
    {.Title = "04: THE EMPEROR",
     .FromArea = 3,
     .Copies = 15,
     .Lines = {kMoreEnemies, kRareBox, kLifePotion, kLargeFloor},
     .EnemiesPerArea = 2,
     .Floor = {.MapSize = Large, .EnemyCount_L = 1, .Lv2BoxAdd = 1, .LifeDrop = true, .LifeDropLv = 1}},
    {.Title = "05: THE HIEROPHANT",
     .FromArea = 1,
     .Copies = 30,
     .Lines = {kFewerEnemies, kMerchant, kGacha},
     .EnemiesPerArea = -1,
     .Floor = {.EnemyCount_L = -1, .ShopPop = true, .GachaPop = true}},
    {.Title = "06: THE LOVERS",
     .FromArea = 1,
     .Copies = 5,
     .Lines = {kRareBox, kGacha},
     .Floor = {.Lv2BoxAdd = 2, .GachaPop = true}},
    {.Title = "07: THE CHARIOT",
     .FromArea = 3,
     .Copies = 30,
     .Lines = {kMoreEnemies, kMoreBoxes, kRarerItems, kLifePotion, kLargeFloor},
     .EnemiesPerArea = 3,
     .RarityPercent = 30,
     .Floor = {.MapSize = Large, .EnemyCount_L = 2, .BoxAdd = 2, .LifeDrop = true, .LifeDropLv = 2}},
    {.Title = "08: STRENGTH",
     .FromArea = 3,
     .Copies = 30,
     .Lines = {kMoreEnemies, kMoreBoxes, kMerchant, kGacha, kRarerItems},
     .EnemiesPerArea = 2,
     .RarityPercent = 30,
     .Floor = {.EnemyCount_L = 1, .BoxAdd = 2, .ShopPop = true, .GachaPop = true}},
    {.Title = "09: THE HERMIT",
     .FromArea = 3,
     .Copies = 30,
     .Lines = {kMoreBoxes, kRarerItems, kMerchant, kLifePotion, kDarkness},
     .RarityPercent = 20,
     .Floor = {.BoxAdd = 2, .ShopPop = true, .LifeDrop = true, .LifeDropLv = 2, .Darkness = true}},
    {.Title = "10: WHEEL OF FORTUNE",
     .FromArea = 3,
     .Copies = 5,
     .Lines = {kRareGacha},
     .Floor = {.GachaPop = true, .GachaLv2 = true}},
    {.Title = "11: JUSTICE",
     .FromArea = 1,
     .Copies = 30,
     .Lines = {kMoreEnemies, kEnergyShop},
     .EnemiesPerArea = 1,
     .Floor = {.EnemyCount_L = 1, .ShopPop = true, .EnergyShop = true}},
    {.Title = "12: THE HANGED MAN",
     .FromArea = 1,
     .Copies = 30,
     .Lines = {kMoreEnemies, kRareBox},
     .EnemiesPerArea = 1,
     .Floor = {.EnemyCount_L = 1, .Lv2BoxAdd = 1}},
    {.Title = "13: DEATH",
     .FromArea = 2,
     .Copies = 30,
     .Lines = {kMoreEnemies, kMerchant, kGacha, kSmallFloor},
     .EnemiesPerArea = 2,
     .Floor = {.MapSize = Small, .EnemyCount_L = 1, .ShopPop = true, .GachaPop = true}},
    {.Title = "14: TEMPERANCE",
     .FromArea = 1,
     .Copies = 30,
     .Lines = {kFewerEnemies, kEnergyShop},
     .EnemiesPerArea = -1,
     .Floor = {.EnemyCount_L = -1, .ShopPop = true, .EnergyShop = true}},
    {.Title = "15: THE DEVIL",
     .FromArea = 2,
     .Copies = 30,
     .Lines = {kMoreEnemies, kMoreBoxes, kRareBox, kRarerItems, kLifePotion, kSmallFloor},
     .EnemiesPerArea = 1,
     .RarityPercent = 20,
     .Floor = {.MapSize = Small, .EnemyCount_L = 1, .BoxAdd = 2, .Lv2BoxAdd = 1, .LifeDrop = true, .LifeDropLv = 2}},
    {.Title = "16: THE TOWER",
     .FromArea = 2,
     .Copies = 30,
     .Lines = {kDoubleGold, kMoreEnemies, kMoreBoxes, kRarerItems, kTowerFloor},
     .EnemiesPerArea = 2,
     .RarityPercent = 20,
     .Floor = {.MapSize = Tower, .GoldAdd = 2, .BoxAdd = 3}},
    {.Title = "17: THE STAR",
     .FromArea = 1,
     .Copies = 30,
     .Lines = {kMoreBoxes, kRareBox, kLifePotion},
     .Floor = {.BoxAdd = 2, .Lv2BoxAdd = 1, .LifeDrop = true, .LifeDropLv = 1}},
    {.Title = "18: THE MOON",
     .FromArea = 2,
     .Copies = 30,
     .Lines = {kRareBox, kMerchant, kLifePotion, kDarkness},
     .Floor = {.Lv2BoxAdd = 1, .LifeDrop = true, .LifeDropLv = 1, .GachaPop = true, .Darkness = true}},
    {.Title = "19: THE SUN",
     .FromArea = 3,
     .Copies = 15,
     .Lines = {kMoreEnemies, kMoreBoxes, kRareBox, kRarerItems, kLifePotion, kLargeFloor},
     .EnemiesPerArea = 2,
     .RarityPercent = 20,
     .Floor = {.MapSize = Large, .EnemyCount_L = 1, .BoxAdd = 2, .Lv2BoxAdd = 1, .LifeDrop = true, .LifeDropLv = 2}},
    {.Title = "20: JUDGEMENT",
     .FromArea = 1,
     .Copies = 5,
     .Lines = {kLifePotion, kSmallFloor},
     .Floor = {.MapSize = Small, .LifeDrop = true, .LifeDropLv = 3}},
    {.Title = "21: THE WORLD",
     .FromArea = 4,
     .Copies = 1,
     .Lines = {kRiches},
     .EnemiesPerArea = 3,
     .RarityPercent = 20,
     .Floor = {.MapSize = Large,
               .EnemyCount_L = 1,
               .BoxAdd = 8,
               .Lv2BoxAdd = 10,
               .LifeDrop = true,
               .LifeDropLv = 3,
               .GachaPop = true,
               .GachaLv2 = true}},
    {.Title = "????", .Lines = {kOmen}},
}};

/// A card that promises no potion may still have one.
void RollLifeDrop(FloorParameters& floor) {
  floor.LifeDrop = Random::Chance(16);
  if (!floor.LifeDrop) return;
  const int roll = Random::Below(100);
  // Of 100 rolls, 0 to 85 give level 1, 86 to 96 level 2, and 97 to 99 level 3.
  floor.LifeDropLv = roll < 86 ? 1 : roll < 97 ? 2 : 3;
}

// Replaces most of what RollFloor has set so far, but leaves the life drop as it was rolled.
void RollFool(FloorParameters& floor, int area, int areaLevel) {
  const auto reach = static_cast<float>(area);
  // In area 3 this draws between 0.3 and 6 and rounds down. RollFloor still adds its base count on
  // top.
  floor.EnemyCount_S = FloorToInt(Random::Float(0.1f * reach, 2 * reach));
  floor.EnemyCount_L = Random::Int(-1, 0);
  floor.BoxAdd = Random::Int(0, 2);
  // A fifth of the area level bounds the bonus: level 100 gives 0 to 19.
  floor.RarityAdd = Random::Below(areaLevel / 5);
  if (Random::Chance(11)) {
    floor.Lv2BoxAdd = 1;
    // The first area gets the extra box without the darkness.
    floor.Darkness = area > 1;
  }
  floor.GoldAdd = Random::Chance(51) ? 2 : 1;

  const int roll = Random::Below(100);
  // The thresholds are cumulative: 66 in 100 are Mid, 10 Large, 5 Small and the remaining 19
  // Tower.
  floor.MapSize = roll < 66 ? Mid : roll < 76 ? Large : roll < 81 ? Small : Tower;
  // A large floor needs more enemies to fill it, six more in area 3, but the first area is spared.
  if (floor.MapSize == Large && area > 1) floor.EnemyCount_S += 2 * area;
}

}  // namespace

namespace Tarot {

std::string_view Title(int id) { return kCards.at(id).Title; }

// Looks the lines up on every call, so a change of language shows the next time a card is
// described.
std::string Description(int id) {
  std::string text = "\n";
  for (const Line line : kCards.at(id).Lines) {
    if (line != kNoLine) text += Concat(MainManager::LanguageTextSearch2(line), "\n");
  }
  return text;
}

// Areas add up: area 1 offers 265 entries, area 2 adds 120 for 385, and area 4 is the first to
// hold the single copy of card 21. The hidden card is left out by the loop's bound. The ids come
// in a fixed order, so chance has to come from the caller's draw, and an area below 1 gives an
// empty bag.
std::vector<int> Bag(int area) {
  std::vector<int> bag;
  for (int reached = 1; reached <= area; ++reached) {
    for (int id = 0; id < kHiddenCard; ++id) {
      if (kCards[id].FromArea == reached) bag.insert(bag.end(), kCards[id].Copies, id);
    }
  }
  return bag;
}

FloorParameters RollFloor(int id, int area, int areaLevel) {
  const Card& card = kCards.at(id);
  // A copy, so that the rolls below never alter the table.
  FloorParameters floor = card.Floor;
  // A potion that the card promises keeps its level; only cards without one take the roll.
  if (!floor.LifeDrop) RollLifeDrop(floor);
  floor.EnemyCount_S = card.EnemiesPerArea * area;
  // Multiplies before dividing, because RarityPercent / 100 alone would be 0 in integers. Level
  // 250 at 30 percent gives 75.
  floor.RarityAdd = areaLevel * card.RarityPercent / 100;
  if (id == kFool) RollFool(floor, area, areaLevel);
  // Assigns instead of adding, so it has to come before the base count. In area 3 it gives -3 to
  // -5, which the next line lifts to between 1 and 4.
  if (id == kHighPriestess) floor.EnemyCount_S = -Random::Int(area, 2 * area - 1);
  // Every card gets this base, the special ones included. Card 4 in area 3 has 2 * 3 = 6 from
  // above, plus 3 for the area, plus 3 or 4, which makes 12 or 13.
  floor.EnemyCount_S += area + Random::Int(3, 4);
  return floor;
}

}  // namespace Tarot
