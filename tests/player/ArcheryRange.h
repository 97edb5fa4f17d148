#pragma once

#include <gtest/gtest.h>

#include "core/ObjectPool.h"
#include "enemies/EnemyBase.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "player/LightArrow_N.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "support/Sandbox.h"
#include "support/TestGame.h"
#include "world/MapManager.h"

/// The real game, with the base swapped for a flat floor at y = 0 and a wall at x = 3. The archer stands at x = 0 with
/// 100 % attack, speed and range, 10 arrows, 3 charge levels, and no lucky criticals.
class ArcheryRange : public testing::Test {
 protected:
  using Pose = PlayerBase::ActionAnim;

  static constexpr float kStandingY = 0.09f;
  static constexpr float kWallX = 3;
  static constexpr float kDummyLife = 100000;

  ArcheryRange() {
    Sandbox::AddFile("Range", R"(
children:
  Floor: {tag: Ground, layer: Ground, position: [0, -1], BoxCollider: {Size: [40, 2]}}
  Wall: {tag: Ground, layer: Ground, position: [4, 10], BoxCollider: {Size: [2, 20]}})");
    Sandbox::AddFile("Dummy", Concat("{base: Enemy/Parts/Small, with: {life: ", kDummyLife, "}}"));
    Game.PassTitle();
    MapManager::Instance->Self().DestroyChildren();
    Scene::Spawn(Resources::Load<Template>("Range"), MainManager::Instance->MapObjPool);
    Player.Self().SetPosition({0, kStandingY});

    WeaponMods& bow = *Player.RapidMods;
    bow.Mod_AddBulletSpeed = bow.Mod_AddRange = 0;
    bow.Mod_AddAttack = Player.ChargeMods->Mod_AddAttack = 0;
    Player.ChargeMods->Mod_AddChargeSpeed = Player.AccMods->Mod_AddArrowRechargeSpeed = 0;
    Player.AccMods->Mod_AddCritPer = -1;
    Player.AccMods->Mod_AddCritDamPer = 150;
    Player.PlayerStatusReload();
    Game.Run(10);
  }

  void TearDown() override { EXPECT_EQ(Game.Faults, std::vector<std::string>()); }

  /// An enemy that stays where it is put.
  EnemyBase& Dummy(Vec2 position) {
    const Ref<Object> dummy = Scene::Spawn(Resources::Load<Template>("Dummy"), position);
    Game.Run();
    return *dummy->Require<EnemyBase>();
  }

  static float DamageTo(const EnemyBase& dummy) { return kDummyLife - dummy.EnemyLife; }

  /// Puts her in the air, at rest.
  void Lift(Vec2 position = {0, 5}) {
    Player.Self().SetPosition(position);
    Game.Run();
    Player.Self().SetPosition(position);
    Player.RB2D->Velocity = {};
  }

  /// Presses in the air and holds until the charge has a level.
  void ChargeTo(int level) {
    Lift();
    Game.Press(TestGame::Field());
    ASSERT_TRUE(Game.RunUntil([&] { return Player.i_ChargeLv == level; }));
  }

  void Land() {
    ASSERT_TRUE(Game.RunUntil([&] { return Player.b_Grounded && Player.actionanim == Pose::Idle; }));
  }

  static std::vector<Ref<LightArrow_N>> Arrows() { return TestGame::ActiveUnder<LightArrow_N>(*ObjectPool::instance); }

  TestGame Game;
  PlayerBase& Player = *PlayerBase::Instance;
};
