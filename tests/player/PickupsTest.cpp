/*
 * Checks that gold and energy fly to the archer from close by and pay out, that a reused pickup
 * shows its new kind, and that a gemstone waits before it is taken. Drops come from the object
 * pool and are given their kind right after they are taken out, before the next frame runs.
 */
#include "platform/widgets/UiText.h"
#include "player/ArcheryRange.h"
#include "player/DropGold_Energy.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"

namespace {

using Pickups = ArcheryRange;

Ref<Object> Drop(DropGold_Energy::DropType type, Vec2 position) {
  const auto drop = ObjectPool::instance->GetPooled(Resources::Load<Template>("MapObj/DropGoldEnergy"), position, 0);
  drop->Require<DropGold_Energy>()->droptype = type;
  return drop;
}

TEST_F(Pickups, PickupsFlyToHerFromNearbyAndPayOut) {
  using enum DropGold_Energy::DropType;
  Player.GetGoldPer = 33.5f;
  // Two energies would make 101, but the count stops at 100 while the results still record both.
  Player.TeleportEnergy = 99;
  for (const auto type : {Gold, Energy, Energy}) Drop(type, Player.Position() + Vec2{0.49f, 0});
  // Her reach ends between 0.49 and 0.51, so this one stays until it is told to home.
  const Ref<Object> distant = Drop(Gold, Player.Position() + Vec2{0.51f, 0});
  Game.RunSeconds(0.5f);
  EXPECT_EQ(MainUI::Instance->Require<UiText>("Texts/MoneyCount")->Text, "133 Gold");
  EXPECT_EQ(MainUI::Instance->Require<UiText>("Texts/TeleportEnergyCount")->Text, "100");
  EXPECT_EQ(GameOverWindow::Instance->Count_GetTE, 2);

  distant->Require<DropGold_Energy>()->HomingEnabled();
  Game.RunSeconds(0.5f);
  // Two golds make twice 133, so the fraction is cut from each one and not carried over.
  EXPECT_EQ(GameOverWindow::Instance->Count_GetGold, 266);
}

TEST_F(Pickups, APickupNeverShowsTheKindThatItWasBefore) {
  using enum DropGold_Energy::DropType;
  const Ref<Object> drop = Drop(Gold, {0, 3});
  Game.Run(12);
  ObjectPool::instance->ReleasePooled(drop);
  // The pool has to hand back the same object, or the test would prove nothing about reuse.
  ASSERT_EQ(Drop(Energy, {0, 3}), drop);
  Game.Run();
  EXPECT_EQ(drop->Require<SpriteRenderer>()->Picture, Resources::Load<Sprite>("Sprite/Item/Pickup/Energy_1"));
}

TEST_F(Pickups, AGemstoneWaitsTwoSecondsEvenWithinReach) {
  MainManager::Instance->AreaCount = 3;
  const Ref<Object> gem = Scene::Spawn(Resources::Load<Template>("MapObj/SphereObject"), Player.Position());
  Game.RunSeconds(1.9f);
  EXPECT_EQ(gem->Require<SpriteRenderer>()->Picture, Resources::Load<Sprite>("Sprite/Item/Gem/Red"));
  Game.RunSeconds(0.2f);
  // The reference turns false once the gemstone is destroyed.
  EXPECT_FALSE(gem);
}

}  // namespace
