/*
 * Takes pictures of the archer in a fight and in the dark, and of the items she can find. Each
 * test brings a running game to a chosen moment by touches and waits and then saves a named shot,
 * so a changed wait changes the picture. Items are laid out in rows by a template that works for
 * any sub-type of WeaponMods.
 */
#include <gtest/gtest.h>

#include "core/ObjectPool.h"
#include "platform/physics/RigidBody.h"
#include "player/DropGold_Energy.h"
#include "player/ItemManager.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "support/TestGame.h"

namespace {

// Leaves the finger down so that she hovers and charges. A caller that wants the shot has to
// release it.
void JumpAndHover(TestGame& game) {
  game.Tap();
  game.RunSeconds(0.45f);
  game.Press(TestGame::Field());
}

TEST(Archer, Fighting) {
  TestGame game;
  game.EnterFloor(1, 2);
  PlayerBase& player = *PlayerBase::Instance;
  // Sets both the limit and the present count, so that the shields are there without waiting for
  // them to charge.
  player.ChargeShield = player.ShieldCount = 3;
  player.ChargeParry = true;
  game.RunSeconds(1.2f);
  game.Shot("archer-arrives");

  JumpAndHover(game);
  game.RunSeconds(2.2f);
  game.MoveTo(TestGame::Field() + Vec2{70, 90});
  game.Run(8);
  game.Shot("archer-aims");
  game.Release();
  game.Run(9);
  game.Shot("archer-shoots");

  // Changes the focus after the first shot, so the next charge sends out orbiters. The drag that
  // follows moves her, and they go with her.
  player.ChargeMods->chargebullettype = WeaponMods::ChargeBulletType::C_Orbit;
  game.Hold(TestGame::Field(), 2.9f);
  game.Drag(TestGame::Field(), TestGame::Field() + Vec2{-80, -100});
  game.RunSeconds(0.6f);
  game.Shot("archer-orbit");
}

TEST(Archer, InTheDark) {
  TestGame game;
  game.EnterFloor(2, 3, {.Darkness = true});
  game.RunSeconds(4);
  JumpAndHover(game);
  game.RunSeconds(3);
  game.Shot("archer-in-the-dark");
}

/// Lays out one item for each member of a sub-type's enumeration.
template <class SubType>
void LayOut(const Asset<Template>& kind, SubType WeaponMods::*subType, float height) {
  // A number past the last member has no name, which ends the loop without a count to keep up to
  // date.
  for (int i = 0; !NameOf(static_cast<SubType>(i)).empty(); ++i) {
    const Ref<Object> item = Scene::Spawn(kind, {-1.4f + 0.4f * i, height});
    // Without gravity the item stays in its row instead of falling.
    item->Require<RigidBody>()->GravityScale = 0;
    WeaponMods& mods = *item->Require<WeaponMods>();
    mods.*subType = static_cast<SubType>(i);
    // Rarity rises by 150 an item, 0, 150, 300 and so on, up to the limit.
    mods.Rarity = std::min(150 * i, WeaponMods::kMaxRarity);
  }
}

TEST(Archer, Items) {
  TestGame game;
  game.PassTitle();
  const ItemManager& kinds = *ItemManager::Instance;
  LayOut(kinds.Bow, &WeaponMods::rapidbullettype, 2.4f);
  LayOut(kinds.ChargeMagic, &WeaponMods::chargebullettype, 2);
  LayOut(kinds.Acc, &WeaponMods::acctype, 1.6f);
  game.RunSeconds(1.5f);

  Vec2 place{-1.4f, 1.2f};
  // The loop variable is the game's own AreaCount, so raising it decides which gemstone the next
  // spawn stands for. The place moves on with it, and the two drops continue the row.
  for (int& area = MainManager::Instance->AreaCount; area <= 4; ++area, place.X += 0.4f) {
    Scene::Spawn(Resources::Load<Template>("MapObj/SphereObject"), place);
  }
  for (const auto type : {DropGold_Energy::DropType::Gold, DropGold_Energy::DropType::Energy}) {
    const auto drop = ObjectPool::instance->GetPooled(Resources::Load<Template>("MapObj/DropGoldEnergy"), place, 0);
    drop->Require<DropGold_Energy>()->droptype = type;
    place.X += 0.4f;
  }
  game.RunSeconds(1.8f);
  game.Shot("items");
}

}  // namespace
