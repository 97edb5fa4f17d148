/*
 * Tests which object the interaction button offers, and when holding it uses that object. Map
 * objects are set at chosen distances from the archer on a quiet floor, the button is held for
 * measured times, and the outcome is read from the floor count, the money or the button's own
 * flags. The button works on shared instances, so changes to the priority or the hold time are
 * made on those directly.
 */
#include <gtest/gtest.h>

#include "platform/widgets/Ui.h"
#include "player/PlayerBase.h"
#include "support/InRun.h"
#include "support/Windows.h"
#include "ui/AccsessUI.h"
#include "ui/MainUI.h"
#include "world/AccsessObject.h"

namespace {

using namespace Windows;

class InteractionButton : public testing::Test {
 protected:
  InteractionButton() { InRun::EnterQuietFloor(Game); }

  /// Sets a map object up, then puts it at a distance from the archer.
  Ref<Object> Place(std::string_view name, float distance) {
    const Ref<Object> object = Scene::Spawn(Resources::Load<Template>(Concat("MapObj/", name)), Player.Position());
    Game.Run(2);
    object->SetPosition(Player.Position() + Vec2{0, distance});
    Game.Run(2);
    return object;
  }

  TestGame Game;
  PlayerBase& Player = *PlayerBase::Instance;
  AccsessUI& Button = *AccsessUI::Instance;
};

TEST_F(InteractionButton, OffersTheNearestOfWhatThePriorityAllows) {
  Place("MapObj_Shop", 1.6f);
  EXPECT_FALSE(Ui::HitAt(Game.MiddleOf(kUseButton))) << "an idle button must not take the playing finger";

  const Ref<Object> gate = Place("MapObj_Teleporter", 1.2f);
  const Ref<Object> item = InRun::DropItem(Game, 0);
  using enum AccsessUI::AccsessPriority;
  // The same three objects stay in place while the priority changes. All picks the item, MapObject
  // the gate at 1.2 rather than the shop at 1.6, and DropItem offers nothing.
  for (const auto& [priority, offered] : {std::pair{All, item}, {MapObject, gate}, {DropItem, nullptr}}) {
    Button.accsesspriority = priority;
    Game.Run();
    EXPECT_EQ(Button.AccsessTarget, offered) << NameOf(priority);
  }
}

TEST_F(InteractionButton, AHoldDrainsWhenLetGoAndKeepsItsTargetOutOfReach) {
  const Ref<Object> gate = Place("MapObj_Teleporter", 1);
  MainManager::Instance->FloorCount = 7;
  Game.Hold(kUseButton, 0.6f);
  EXPECT_TRUE(Player.b_Grounded) << "the press was also a jump";
  // The gauge drains during this gap instead of keeping its 0.6 seconds, so the second hold is not
  // yet enough after 0.6 more and needs the 0.15 that follows.
  Game.RunSeconds(0.3f);
  Game.Press(Game.MiddleOf(kUseButton));
  // Moved away under the finger: the hold must still end at this gate. From floor 7 it leads to
  // floor 1 of area 2.
  gate->Move({0, 1});
  Game.RunSeconds(0.6f);
  EXPECT_EQ(MainManager::Instance->FloorCount, 7);
  Game.RunSeconds(0.15f);
  EXPECT_EQ(MainManager::Instance->AreaCount, 2);
  EXPECT_EQ(MainManager::Instance->FloorCount, 1);
  EXPECT_TRUE(Game.At("MainUI/CardUIs")->IsActive());
}

TEST_F(InteractionButton, AStallSellsOnlyToWhoCanPayAndOnceForEachPress) {
  const int price = Place("MapObj_GachaShop", 0.2f)->Require<AccsessObject>()->GoldCost;
  // One coin short, so even a long hold must leave the money alone.
  Player.InGameMoney = price - 1;
  Game.Hold(kUseButton, 2);
  EXPECT_EQ(Player.InGameMoney, price - 1);

  Player.InGameMoney = 10 * price;
  // Held well past one purchase without lifting; ten prices become nine, not eight.
  Game.Hold(kUseButton, 3);
  EXPECT_EQ(Player.InGameMoney, 9 * price);
}

TEST_F(InteractionButton, AHoldWhoseTargetIsGoneUsesNothing) {
  const Ref<Object> gate = Place("MapObj_Teleporter", 1);
  Game.Press(Game.MiddleOf(kUseButton));
  Game.RunSeconds(0.9f);
  gate->Destroy();
  Game.Run();
  // The time already held is now far beyond the limit, so the missing target is what keeps the
  // hold from being used.
  ConfigHolder::Instance->FillButtonSubmitTime = 0.1f;
  Game.RunSeconds(0.5f);
  Game.Release();
  Game.RunSeconds(1);
  EXPECT_EQ(MainManager::Instance->FloorCount, 2);
  EXPECT_FALSE(Button.on_Accsess);
}

TEST_F(InteractionButton, ItAndTheBagRefuseEachOthersFingers) {
  Place("MapObj_Teleporter", 1);
  MainUI::Instance->AUI_AllDestroy_Pop();
  Game.Press(Game.MiddleOf(kBagButton));
  // The finger that came first wins. Both are lifted before the order is reversed, so the second
  // half starts with no press left over.
  Game.Press(Game.MiddleOf(kUseButton), 1);
  EXPECT_FALSE(Button.ButtonPush);
  Game.Release(0);
  Game.Release(1);

  Game.Press(Game.MiddleOf(kUseButton));
  Game.Press(Game.MiddleOf(kBagButton), 1);
  EXPECT_TRUE(Button.ButtonPush);
  EXPECT_FALSE(MainUI::Instance->B_ResultButtonPush);
}

}  // namespace
