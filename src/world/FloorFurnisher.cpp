/*
 * Fills a newly built map with the player, a teleporter and either a boss or the enemies, stalls
 * and boxes of a normal floor. Furnish sets the order, and the steps draw positions from four
 * pools of spawn points, one for each kind. The floor's card forces or adjusts much of what is
 * placed, and random rolls decide the rest. Objects are given their fields right after they are
 * spawned, before their own first-frame set-up reads them.
 */
#include "world/FloorFurnisher.h"

#include "core/MainManager.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "platform/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "player/PlayerBase.h"
#include "world/AccsessObject.h"

namespace {

using MapSize = MapManager::MapSize;

// In percent.
constexpr int kShopChance = 26;
constexpr int kGachaChance = 21;
constexpr int kPotionChance = 31;
constexpr int kRareBoxChance = 1;

/// No small enemy starts nearer to the player.
constexpr float kSafeDistance = 0.8f;

/// Area 1, floor 5.
constexpr int kFirstLargeEnemyLevel = 150;
constexpr int kLargeEnemyGoldFactor = 5;
constexpr int kLargeEnemyEnergy = 3;

int SmallEnemyCount(int asked, int area) {
  struct Rule {
    int Added;
    int Least;
  };
  constexpr std::array<Rule, 4> kByArea{{{0, 2}, {1, 4}, {2, 5}, {3, 7}}};
  // In area 3 a card asking for 1 gets 5, the least, and one asking for 4 gets 6. An area outside
  // 1 to 4 makes at() throw.
  const Rule& rule = kByArea.at(area - 1);
  return std::max(asked + rule.Added, rule.Least);
}

int MostLargeEnemies(MapSize size) {
  if (size == MapSize::Large) return 2;
  return size == MapSize::Mid || size == MapSize::Tower ? 1 : 0;
}

int RollPotionLevel() {
  const int roll = Random::Below(100);
  // Level 1 comes up 76 times in 100, level 2 19 times and level 3 5 times.
  return roll < 76 ? 1 : roll < 95 ? 2 : 3;
}

void PlaceEnemy(const MapManager::TemplateList& kinds, Vec2 point, int gold, int energy) {
  const Ref<Object> enemy = Scene::Spawn(Random::Pick(kinds), point, 0, EnemyManager::Instance->EnemyPool);
  enemy->Require<EnemyBase>()->DropItemSetting(gold, energy);
}

/// It moves under its proper parent in its own set-up.
Ref<AccsessObject> PlaceObject(const Asset<Template>& original, Vec2 position) {
  return Scene::Spawn(original, position)->Require<AccsessObject>();
}

}  // namespace

// The pools are filled from InstantMap here, so the map must exist before the furnisher is made.
FloorFurnisher::FloorFurnisher(const MapManager& maps, const FloorParameters& card)
    : Maps(maps),
      Card(card),
      PlayerPoints(*maps.InstantMap, SpawnPoints::Kind::PlayerSpawn),
      SmallEnemyPoints(*maps.InstantMap, SpawnPoints::Kind::EnemySpawn_S),
      LargeEnemyPoints(*maps.InstantMap, SpawnPoints::Kind::EnemySpawn_L),
      ObjectPoints(*maps.InstantMap, SpawnPoints::Kind::ObjectSpawn) {}

Ref<AccsessObject> FloorFurnisher::Furnish() {
  // Has to come before the enemies, whose distance is measured from the player's position.
  PlacePlayer();
  // Takes its object point before the stalls and boxes do, so they cannot use up the points it
  // needs.
  const Ref<AccsessObject> teleporter = PlaceTeleporter();
  // Any floor that is not normal ends here, without small enemies, stalls or boxes.
  if (!Maps.IsNormalFloor()) {
    PlaceBoss(teleporter);
    return teleporter;
  }
  PlaceSmallEnemies();
  PlaceLargeEnemies();
  if (Card.LifeDrop) PlaceLifeItem();
  // A card that asks for the stall skips the roll.
  if (Card.ShopPop || Random::Chance(kShopChance)) PlaceShop();
  if (Card.GachaPop || Random::Chance(kGachaChance)) PlaceGachaShop();
  PlaceBoxes();
  return teleporter;
}

void FloorFurnisher::PlacePlayer() {
  Vec2 point = PlayerPoints.TakeAny();
  // A point where the player's room would overlap the ground is given up and another is drawn.
  while (Physics::OverlapBox(point, SpawnPoints::kPlayerRoom, 0, LayerMask::Named("Ground"))) {
    Log::Debug("＊いしのなかにいる＊");
    point = PlayerPoints.TakeAny();
  }
  PlayerBase::Instance->Self().SetPosition(point);
  PlayerBase::Instance->TeleportPos = point;
}

void FloorFurnisher::PlaceSmallEnemies() {
  const int count = SmallEnemyCount(Card.EnemyCount_S, MainManager::Instance->AreaCount);
  AreaEnergy = Random::Int(20, 29);
  for (int placed = 0; placed < count && !SmallEnemyPoints.IsEmpty(); ++placed) {
    if (const std::optional<Vec2> point = TakeSmallEnemyPoint()) {
      // The floor's energy is shared by whole division: 25 among 4 enemies gives 6 each, and the
      // remainder is dropped. The table's minimum keeps count at 2 or more. If the points run out
      // early, the shares do not grow.
      PlaceEnemy(Maps.AreaSmallEnemyList, *point, Card.GoldAdd, std::max(AreaEnergy / count, 1));
    }
  }
}

std::optional<Vec2> FloorFurnisher::TakeSmallEnemyPoint() {
  // A point that is too near is used up, not put back, so the search ends. An empty result means
  // that no point was left.
  while (!SmallEnemyPoints.IsEmpty()) {
    const Vec2 point = SmallEnemyPoints.TakeAny();
    if (Distance(point, PlayerBase::Instance->Position()) >= kSafeDistance) return point;
    Log::Debug("Sサイズの敵が近すぎてRePOP");
  }
  Log::Debug("全部のS敵が近くて沸かない");
  return std::nullopt;
}

int FloorFurnisher::RollLargeEnemyCount() const {
  const MainManager& run = *MainManager::Instance;
  if (run.AreaLv() < kFirstLargeEnemyLevel) return 0;
  // The roll is made only when the card asks for none: 21 percent in area 1, rising to 81 in area
  // 4. The map's size then caps the number, so even a card asking for 3 gets 2 on a large map.
  const int asked = Card.EnemyCount_L == 0 && Random::Chance(run.AreaCount * 20 + 1) ? 1 : Card.EnemyCount_L;
  return std::min(asked, MostLargeEnemies(Maps.mapsize));
}

void FloorFurnisher::PlaceLargeEnemies() {
  for (int left = RollLargeEnemyCount(); left > 0 && !LargeEnemyPoints.IsEmpty(); --left) {
    PlaceEnemy(Maps.AreaLargeEnemyList, LargeEnemyPoints.TakeAny(), kLargeEnemyGoldFactor * Card.GoldAdd,
               kLargeEnemyEnergy);
  }
}

/// The last area has no boss yet: its arrival event brings one.
void FloorFurnisher::PlaceBoss(Ref<AccsessObject> teleporter) const {
  const MainManager& run = *MainManager::Instance;
  if (run.FloorCount == Maps.BossFloor) {
    // The boss is handed the floor's teleporter, which is why the teleporter is placed first.
    MapManager::SpawnBoss(run.AreaCount)->Require<EnemyBase>()->BossTeleporter = teleporter;
  } else {
    Log::Debug("BossBaseがない");
  }
}

Ref<AccsessObject> FloorFurnisher::PlaceTeleporter() {
  const Vec2 point = Maps.mapsize == MapSize::Tower ? ObjectPoints.TakeLowest() : ObjectPoints.TakeAny();
  const Ref<AccsessObject> teleporter =
      PlaceObject(Maps.IsNormalFloor() ? Maps.Teleporter : Maps.BossTeleporter, point + SpawnPoints::kStallLift);
  // Set at once, so that FindTeleporter works even before the object's first frame gives it the
  // same name.
  teleporter->Self().Name = AccsessObject::kTeleporterName;
  return teleporter;
}

void FloorFurnisher::PlaceLifeItem() {
  const Ref<AccsessObject> item = PlaceObject(Maps.LifePotion, ObjectPoints.TakeAny() - SpawnPoints::kStallLift);
  // This is in time because ObjectSetUp reads the type on the first frame; HealLv then chooses the
  // picture.
  item->accsesstype = AccsessObject::AccsessType::LifeItem;
  item->HealLv = Card.LifeDropLv;
}

void FloorFurnisher::PlaceShop() {
  const Ref<AccsessObject> shop = PlaceObject(Maps.ShopObj, ObjectPoints.TakeAny() + SpawnPoints::kStallLift);
  // LifeShopPop wins if the card sets both kinds. With neither set, 31 stalls in 100 sell potions.
  if (Card.LifeShopPop || (!Card.EnergyShop && Random::Chance(kPotionChance))) {
    shop->sellitem = AccsessObject::SellItem::LifePotion;
    shop->HealLv = RollPotionLevel();
  } else {
    shop->sellitem = AccsessObject::SellItem::TeleportEnergy;
    shop->TeleportEnergy = Random::Int(15, 29);
  }
}

void FloorFurnisher::PlaceGachaShop() {
  const Ref<AccsessObject> stall = PlaceObject(Maps.GachaShopObj, ObjectPoints.TakeAny() + SpawnPoints::kStallLift);
  // Otherwise the stall keeps the level of its template.
  if (Card.GachaLv2) stall->GachaLv = 2;
}

void FloorFurnisher::PlaceBoxes() {
  const int count = Random::Int(2, 3) + Card.BoxAdd;
  // Rare boxes are part of the count, not extra. With 4 boxes and a rareCount of 1, the first
  // placed is level 2 and the other three keep their template's level.
  const int rareCount = Card.Lv2BoxAdd + (Random::Chance(kRareBoxChance) ? 1 : 0);
  // Boxes come last and take the points that remain, so a crowded map may hold fewer than count.
  for (int placed = 0; placed < count && !ObjectPoints.IsEmpty(); ++placed) {
    const Ref<AccsessObject> box = PlaceObject(Maps.TreasureBox, ObjectPoints.TakeAny());
    if (placed < rareCount) box->BoxLv = 2;
  }
}
