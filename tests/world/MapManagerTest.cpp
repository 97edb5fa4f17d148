/*
 * Enters floors in a complete TestGame and checks what MapManager puts there: enemies, objects,
 * background, teleporter and the fee for arriving. A test hands EnterFloor an area, a floor and
 * often a card of FloorParameters, then reads the result from the shared pools of EnemyManager and
 * MainManager through the two helpers. The pools are refilled from floor to floor, so several
 * tests enter a second floor to see that the first has left nothing behind. The last test goes to
 * the training arena and back to the base without EnterFloor.
 */
#include <gmock/gmock.h>

#include "core/ZoomCamera2D.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "platform/render/ScrollingLayer.h"
#include "platform/render/SpriteIndex.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerBase.h"
#include "support/TestGame.h"
#include "world/AccsessObject.h"
#include "world/BGSetter.h"
#include "world/MapManager.h"
#include "world/map/SpawnPoints.h"

namespace {

using MapSize = MapManager::MapSize;
using Type = AccsessObject::AccsessType;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

// Relies on each child of the pool having an EnemyBase. Objects, below, tests for its component
// first, so its pools may hold other things.
std::vector<Ref<EnemyBase>> Enemies(EnemyBase::EnemyMode mode) {
  std::vector<Ref<EnemyBase>> enemies;
  for (Object* child : EnemyManager::Instance->EnemyPool->Children()) {
    if (child->Get<EnemyBase>()->enemymode == mode) enemies.push_back(child->Get<EnemyBase>());
  }
  return enemies;
}

// The result follows the order of the three pools and then of their children, and at(0) in the
// tests is the first match in that order. On an empty list at() throws, which fails the test.
std::vector<Ref<AccsessObject>> Objects(Type type) {
  const MainManager& main = *MainManager::Instance;
  std::vector<Ref<AccsessObject>> objects;
  for (const Ref<Object>& parent : {main.DropItemPool, main.MapObjPool, main.BoxPool}) {
    for (Object* child : parent->Children()) {
      const Ref<AccsessObject> object = child->Get<AccsessObject>();
      if (object && object->accsesstype == type) objects.push_back(object);
    }
  }
  return objects;
}

TEST(MapManagerTest, CountsEnemiesByCardAreaAndMapSize) {
  struct Case {
    int Area;
    int Floor;
    FloorParameters Card;
    size_t Small;
    size_t Large;
  };
  // In these rows a card's small enemies grow by one for each area after the first: 5 stay 5 in
  // area 1, 6 become 8 in area 3 and 24 become 27 in area 4. A card with 0 still gives 2 on floor
  // 1-1. Large enemies are limited by the map: a card with 2 gives none on a Small map and one on
  // a Tower, and a card with 3 gives two on area 4's Large map. A negative count gives none.
  const Case cases[]{
      {1, 1, {.EnemyCount_S = 0, .EnemyCount_L = 1}, 2, 0},
      {1, 4, {.EnemyCount_S = 5, .EnemyCount_L = 1}, 5, 0},
      {1, 5, {.MapSize = MapSize::Large, .EnemyCount_L = 2}, 2, 1},
      {2, 1, {.MapSize = MapSize::Small, .EnemyCount_L = 2}, 4, 0},
      {3, 2, {.MapSize = MapSize::Tower, .EnemyCount_S = 6, .EnemyCount_L = 2}, 8, 1},
      {3, 3, {.EnemyCount_L = -1}, 5, 0},
      {4, 6, {.MapSize = MapSize::Large, .EnemyCount_S = 24, .EnemyCount_L = 3}, 27, 2},
  };
  TestGame game;
  for (const Case& floor : cases) {
    SCOPED_TRACE(Concat(floor.Area, "-", floor.Floor));
    // Turned the wrong way before each floor, so that the check of FlipX shows the floor has
    // turned her back.
    PlayerBase::Instance->SetFlipped(true);
    game.EnterFloor(floor.Area, floor.Floor, floor.Card);
    EXPECT_FALSE(MapManager::Instance->isMapInstanting);
    EXPECT_FALSE(PlayerBase::Instance->Ren->FlipX) << "every floor starts with her facing the same way";
    EXPECT_EQ(Enemies(EnemyBase::EnemyMode::Small).size(), floor.Small);
    EXPECT_EQ(Enemies(EnemyBase::EnemyMode::Large).size(), floor.Large);
    // One child means that the map of the previous case is gone.
    EXPECT_EQ(MapManager::Instance->Self().ChildCount(), 1);
    EXPECT_EQ(BGSetter::Instance->BG4->Picture->Name, Concat("Area", floor.Area, "_BG4"));
  }
  EXPECT_THAT(game.Faults, testing::IsEmpty());
}

TEST(MapManagerTest, PlacesWhatTheCardPromisesAndTakesItAwayAgain) {
  TestGame game;
  game.EnterFloor(2, 3,
                  {.MapSize = MapSize::Tower,
                   .GoldAdd = 2,
                   .EnemyCount_S = 9,
                   .EnemyCount_L = 1,
                   .BoxAdd = 3,
                   .Lv2BoxAdd = 10,
                   .RarityAdd = 46,
                   .ShopPop = true,
                   .LifeDrop = true,
                   .LifeDropLv = 3,
                   .EnergyShop = true,
                   .GachaPop = true,
                   .GachaLv2 = true,
                   .Darkness = true});

  EXPECT_EQ(MainManager::Instance->AddRarityLv, 46);
  EXPECT_TRUE(PlayerBase::Instance->DarknessObj->IsActive());
  EXPECT_EQ(Objects(Type::LifeItem).at(0)->HealLv, 3);
  EXPECT_EQ(Objects(Type::GachaShop).at(0)->GachaLv, 2);
  EXPECT_EQ(Objects(Type::Shop).at(0)->sellitem, AccsessObject::SellItem::TeleportEnergy);
  // The card adds 3 boxes, so 2 or 3 more come with the floor itself.
  EXPECT_THAT(Objects(Type::Box).size(), AllOf(Ge(5u), Le(6u)));
  for (const Ref<AccsessObject>& box : Objects(Type::Box)) EXPECT_EQ(box->BoxLv, 2);

  const Ref<EnemyBase> small = Enemies(EnemyBase::EnemyMode::Small).at(0);
  EXPECT_EQ(small->DropGold, 2);
  // The card's 9 small enemies and one more for area 2 make 10, and a whole-number division gives
  // 2 for any sum from 20 to 29, so chance cannot change the result.
  EXPECT_EQ(small->DropEnergy, 2) << "20 to 29 shared by 10";
  EXPECT_EQ(Enemies(EnemyBase::EnemyMode::Large).at(0)->DropGold, 10);

  const Ref<AccsessObject> teleporter = Objects(Type::TeleportGate).at(0);
  const SpawnPoints points(*MapManager::Instance->InstantMap, SpawnPoints::Kind::ObjectSpawn);
  // Compared with every object point, the teleporter may stand at most 0.121 higher, which only
  // one at the lowest points can meet.
  for (const Vec2 point : points.All()) EXPECT_LE(teleporter->Position().Y, point.Y + 0.121f) << "it is at the foot";

  // Held across the change of floor: a Ref turns false once its object is destroyed, which is how
  // the check below sees that they are gone.
  const Ref<AccsessObject> life = Objects(Type::LifeItem).at(0);
  const Ref<AccsessObject> box = Objects(Type::Box).at(0);
  game.EnterFloor(2, 4);
  EXPECT_FALSE(small || teleporter || life || box);
  EXPECT_FALSE(PlayerBase::Instance->DarknessObj->IsActive());
}

TEST(MapManagerTest, ChargesEnergyOrElseALifeButNeverTheLast) {
  struct Case {
    int Energy;
    int Reduction;
    int Life;
    int EnergyAfter;
    int LifeAfter;
    bool Locked;
  };
  // The fee is 30 less the reduction, so 25 with a reduction of 5 is just enough. With 29 the
  // energy is left alone, a life is taken and the teleporter is locked. With one life left nothing
  // is taken, but the lock remains.
  constexpr Case kCases[]{
      {30, 0, 3, 0, 3, false}, {25, 5, 3, 0, 3, false}, {29, 0, 3, 29, 2, true}, {0, 0, 1, 0, 1, true}};
  TestGame game;
  game.PassTitle();
  PlayerBase& player = *PlayerBase::Instance;
  for (const Case& fee : kCases) {
    SCOPED_TRACE(fee.Energy);
    player.TeleportEnergy = fee.Energy;
    player.TeleportCostReduce = fee.Reduction;
    player.PlayerLife = fee.Life;
    game.EnterFloor(1, 1);
    EXPECT_EQ(player.TeleportEnergy, fee.EnergyAfter);
    EXPECT_EQ(player.PlayerLife, fee.LifeAfter);
    EXPECT_EQ(EnemyManager::Instance->Teleporter->UsedObject, fee.Locked);
  }
  // This needs the last case above to leave the teleporter locked, or the check would prove
  // nothing.
  EnemyManager::Instance->EnemyPool->DestroyChildren();
  game.Run(2);
  EXPECT_FALSE(EnemyManager::Instance->Teleporter->UsedObject) << "clearing the floor opens it";
}

TEST(MapManagerTest, TheTrialMeetsMoreKindsEarlyAndStopsAtTheThirdArea) {
  TestGame game({.Mode = MainManager::BuildMode::Trial});
  const auto& maps = MapManager::Instance;
  game.EnterFloor(1, 2);
  EXPECT_THAT(maps->AreaSmallEnemyList, ElementsAre(maps->SmallEnemyList_Melee[0]));
  game.EnterFloor(1, 3);
  EXPECT_THAT(maps->AreaSmallEnemyList, ElementsAre(maps->SmallEnemyList_Melee[0], maps->SmallEnemyList_Bullet[0],
                                                    maps->SmallEnemyList_Bullet[2], maps->SmallEnemyList_Laser[0]));
  EXPECT_THAT(maps->AreaLargeEnemyList, ElementsAre(maps->LargeEnemyList[0], maps->LargeEnemyList[2]));

  // Loads ahead for a next floor, so that the empty list at the end shows a release and not that
  // nothing was ever expected.
  maps->ExpectFloor();
  game.EnterFloor(3, 1);
  EXPECT_TRUE(Scene::FindByName("ToBeContinuedObj"));
  // The flag stays set here, unlike on a floor that has been built, because the end card takes the
  // place of the map.
  EXPECT_TRUE(maps->isMapInstanting);
  EXPECT_EQ(EnemyManager::Instance->EnemyPool->ChildCount(), 0);
  std::vector<const Texture*> expected;
  SpriteIndex::Current().ListExpected(expected);
  EXPECT_THAT(expected, IsEmpty()) << "the end card lets go of what the cards' window loaded ahead";
}

TEST(MapManagerTest, ABossFloorHoldsOnlyTheBossAndItsLockedTeleporter) {
  TestGame game;
  // The card asks for enemies, a shop, a life and darkness on purpose: floor 7 must ignore them
  // all.
  game.EnterFloor(1, 7, {.EnemyCount_S = 5, .ShopPop = true, .LifeDrop = true, .Darkness = true});

  ASSERT_EQ(EnemyManager::Instance->EnemyPool->ChildCount(), 1);
  const Ref<AccsessObject> teleporter = Objects(Type::TeleportGate).at(0);
  EXPECT_EQ(EnemyManager::Instance->EnemyPool->Require<EnemyBase>("BossEnemy")->BossTeleporter, teleporter);
  EXPECT_TRUE(teleporter->UsedObject);
  EXPECT_TRUE(Objects(Type::Box).empty() && Objects(Type::Shop).empty() && Objects(Type::LifeItem).empty());
  EXPECT_FALSE(PlayerBase::Instance->DarknessObj->IsActive());
}

TEST(MapManagerTest, TheTrainingArenaIsFreeAndTheBaseComesBackAfterIt) {
  TestGame game;
  game.PassTitle();
  MapManager::Instance->BossTrainingSetup(2);
  // The map is not ready when the call returns; the flag tells so until the game has run on.
  EXPECT_TRUE(MapManager::Instance->isMapInstanting);
  game.Run(2);
  EXPECT_FALSE(MapManager::Instance->isMapInstanting);
  EXPECT_TRUE(EnemyManager::Instance->EnemyPool->Find("BossEnemy"));
  EXPECT_TRUE(Objects(Type::TeleportGate).empty());
  EXPECT_EQ(PlayerBase::Instance->TeleportEnergy, PlayerBase::kFullEnergy);

  game.RunSeconds(1);
  MapManager::Instance->TitleMapInstant();
  game.Run(2);
  EXPECT_FALSE(MapManager::Instance->isMapInstanting);
  EXPECT_EQ(EnemyManager::Instance->EnemyPool->ChildCount(), 0);
  EXPECT_LT(Distance(Objects(Type::TeleportGate).at(0)->Position(), PlayerBase::Instance->Position()), 1.6f);
  EXPECT_EQ(ZoomCamera2D::Instance->zoommode, ZoomCamera2D::ZoomMode::Wide);
  EXPECT_EQ(BGSetter::Instance->BG1->Picture->Name, "Base_BG1");
}

}  // namespace
