/*
 * Tests the objects the player can use on a floor: what they charge, what their labels say, what
 * using them changes, and when a marker points to them. The fixture starts a game past the title,
 * and Place spawns an object near the archer, adjusts it and runs the game so that it sets itself
 * up. Tests then call the object's own methods instead of pressing buttons, and read the effects
 * from the player, the drop pool and the object's tag. The last test needs a different build and
 * save for each case, so it makes its own games without the fixture.
 */
#include <gmock/gmock.h>

#include "enemies/EnemyManager.h"
#include "player/PlayerBase.h"
#include "support/TestGame.h"
#include "ui/GameOverWindow.h"
#include "world/AccsessObject.h"
#include "world/ObjectRader.h"

namespace {

using SellItem = AccsessObject::SellItem;
using testing::EndsWith;

class AccsessObjectTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so gold, area and drops changed by one test
  // don't carry over to the next.
  AccsessObjectTest() { Game.PassTitle(); }

  /// Puts an object beside the archer, and lets it set itself up once `prepare` has had its say.
  Ref<AccsessObject> Place(std::string_view name, const std::function<void(AccsessObject&)>& prepare = {}) {
    const Asset<Template> original = Resources::Load<Template>(Concat("MapObj/", name));
    const Ref<AccsessObject> object =
        Scene::Spawn(original, Player().Position() + Vec2{0.5f, 0.2f})->Get<AccsessObject>();
    // Has to come before the frame below, in which the object sets itself up from these fields.
    // The check is needed because calling an empty std::function throws.
    if (prepare) prepare(*object);
    Game.Run();
    return object;
  }

  Ref<AccsessObject> PlaceEnergyShop(int energy) {
    return Place("MapObj_Shop", [&](AccsessObject& shop) {
      shop.sellitem = SellItem::TeleportEnergy;
      shop.TeleportEnergy = energy;
    });
  }

  static PlayerBase& Player() { return *PlayerBase::Instance; }
  static int Drops() { return MainManager::Instance->DropItemPool->ChildCount(); }

  TestGame Game;
};

TEST_F(AccsessObjectTest, PricesRiseWithTheArea) {
  EXPECT_EQ(PlaceEnergyShop(20)->GoldCost, 1000);
  // Set before the next shop is placed, so that its set-up sees the new area. The same 20 energy
  // then costs half as much again, 1500 instead of 1000.
  MainManager::Instance->AreaCount = 2;
  EXPECT_EQ(PlaceEnergyShop(20)->GoldCost, 1500);
  EXPECT_EQ(Place("MapObj_GachaShop", [](AccsessObject& stall) { stall.GachaLv = 2; })->GoldCost, 450);
  MainManager::Instance->AreaCount = 4;
  EXPECT_EQ(Place("MapObj_Shop", [](AccsessObject& shop) { shop.HealLv = 3; })->GoldCost, 7500);
}

TEST_F(AccsessObjectTest, LabelsSayWhatThePlayerCanPay) {
  const Ref<AccsessObject> teleporter = EnemyManager::Instance->Teleporter;
  Player().TeleportEnergy = 25;
  EXPECT_THAT(teleporter->AccsessNameGet(), EndsWith("<color=#ff0055>(LIFE -1)</color>"));
  // Takes the price down to exactly the 25 energy held, so the same teleporter stops asking for
  // life. Having just enough counts as being able to pay.
  Player().TeleportCostReduce = 5;
  EXPECT_THAT(teleporter->AccsessNameGet(), EndsWith("<color=#ff55ff>(25Energy)</color>"));

  const Ref<AccsessObject> shop = PlaceEnergyShop(20);
  Player().InGameMoney = 999;
  EXPECT_THAT(shop->AccsessNameGet(), EndsWith("(20)<color=#ff0055>(1000Gold)</color>"));
  Player().InGameMoney = 1000;
  EXPECT_THAT(shop->AccsessNameGet(), EndsWith("(20)<color=#ffff55>(1000Gold)</color>"));
}

TEST_F(AccsessObjectTest, ShopsSellOnlyForTheFullPrice) {
  const Ref<AccsessObject> energy = PlaceEnergyShop(20);
  Player().TeleportEnergy = 50;
  Player().InGameMoney = 999;
  energy->ShopBuy();
  EXPECT_EQ(Player().TeleportEnergy, 50);

  // Covers both purchases with 1 gold to spare: 3001 - 1000 for the energy leaves 2001, and the
  // healing takes 2000 of that.
  Player().InGameMoney = 3001;
  energy->ShopBuy();
  EXPECT_EQ(Player().TeleportEnergy, 70);
  // Bought energy also counts towards the run's total, but the refused purchase added nothing to
  // it.
  EXPECT_EQ(GameOverWindow::Instance->Count_GetTE, 20);

  Player().PlayerLife = 1;
  Place("MapObj_Shop", [](AccsessObject& shop) { shop.HealLv = 2; })->ShopBuy();
  EXPECT_EQ(Player().PlayerLife, 3);
  EXPECT_EQ(Player().InGameMoney, 1);
}

TEST_F(AccsessObjectTest, TheGachaStallDoublesItsPriceAndStaysOpen) {
  const Ref<AccsessObject> stall = Place("MapObj_GachaShop");
  // One gold short of three draws: 100 and then 200 leave 399, and the third costs 400. The
  // refused attempt neither drops anything nor doubles the price again.
  Player().InGameMoney = 699;
  for (int attempt = 0; attempt < 3; ++attempt) stall->GachaShopBuy();
  EXPECT_EQ(Drops(), 2);
  EXPECT_EQ(Player().InGameMoney, 399);
  EXPECT_EQ(stall->GoldCost, 400);
  EXPECT_TRUE(stall->Self().HasTag("AccsessObj"));
}

TEST_F(AccsessObjectTest, ABoxOpensOnceAndThrowsItsLid) {
  const Ref<AccsessObject> box = Place("TreasureBox");
  const Ref<Object> lid = box->Require("MapObj_Box_Top");
  // Read before the box opens, as the height from which the lid's flight is measured.
  const float closedHeight = lid->Position().Y;
  box->TreasureBoxOpen();
  box->TreasureBoxOpen();
  EXPECT_EQ(Drops(), 1);
  EXPECT_TRUE(box->Self().HasTag("UsedObj"));

  Game.RunSeconds(0.3f);
  EXPECT_GT(lid->Position().Y, closedHeight + 0.5f);
  Game.RunSeconds(2);
  // The lid has been destroyed by now, and a Ref to a destroyed object tests false.
  EXPECT_FALSE(lid);
}

TEST_F(AccsessObjectTest, MarkersPointAtWhatIsOutOfViewAndStillOfUse) {
  const Ref<AccsessObject> teleporter = EnemyManager::Instance->Teleporter;
  const Ref<AccsessObject> shop = PlaceEnergyShop(20);
  const Ref<AccsessObject> stall = Place("MapObj_GachaShop");
  const auto shown = [] {
    std::vector<bool> markers;
    for (const Ref<Object>& marker : ObjectRader::Instance->MarkerList) markers.push_back(marker->IsActive());
    return markers;
  };
  teleporter->BossTeleportNoActive();
  shop->ObjectUseEnd();
  // Far to the right of the archer and out of view, so only the state of the floor and of each
  // object can keep a marker hidden.
  for (const Ref<AccsessObject>& object : {teleporter, shop, stall}) object->Self().SetPosition({100, 0});
  Game.Run(2);
  EXPECT_THAT(shown(), testing::Each(false)) << "not before the floor is clear";
  EXPECT_TRUE(stall->Self().HasTag("AccsesObjOut"));
  EXPECT_TRUE(shop->Self().HasTag("UsedObj"));

  ObjectRader::Instance->MakerSet(true);
  Game.Run();
  // The used shop gets no marker, although it is as far out of view as the other two.
  EXPECT_THAT(shown(), testing::ElementsAre(true, false, true));
  // Angles run counterclockwise from straight up, so -90 points right, towards x = 100.
  EXPECT_NEAR(ObjectRader::Instance->MarkerList[ObjectRader::kTeleporter]->Angle(), -90, 1);

  // Two ways for a marker to go: its object is destroyed, or its object comes back into view.
  stall->Self().Destroy();
  teleporter->Self().SetPosition(Player().Position());
  Game.Run(2);
  EXPECT_THAT(shown(), testing::Each(false));
}

TEST(BaseObjectsTest, ExistOnlyWhereTheyHaveSomethingToOffer) {
  using Mode = MainManager::BuildMode;
  struct Case {
    Mode Build;
    int BossesMet;
    bool Training;
    bool LifeUpper;
  };
  // The last two rows share a save with one boss met and differ only in the build, so the missing
  // objects in the last row are down to the trial alone.
  constexpr Case kCases[]{
      {Mode::Release, 0, false, true}, {Mode::Release, 1, true, true}, {Mode::Trial, 1, false, false}};
  for (const Case& base : kCases) {
    TestGame game({.Mode = base.Build, .Saved = {{"BossEncounted", base.BossesMet}}});
    game.PassTitle();
    EXPECT_EQ(static_cast<bool>(Scene::FindByName("BossTraining")), base.Training);
    EXPECT_EQ(static_cast<bool>(Scene::FindByName("LifeUpper")), base.LifeUpper);
  }
}

}  // namespace
