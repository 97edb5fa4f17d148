/*
 * Runs a boss made of little more than the base template through intro, idling, one hand-started
 * pattern and defeat. The steps share one boss and build on each other, so their order matters.
 */
#include <gmock/gmock.h>

#include "enemies/EnemyBullet.h"
#include "enemies/bosses/AreaBossTemplate.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BossArena.h"
#include "support/EnemyArena.h"
#include "support/Sandbox.h"

namespace {

// Center is not among the children here, so it has to come from the base. The arm's offset and its
// angle of 90 give the pattern a pose to restore.
constexpr const char* kSmallestBoss = R"(
base: Enemy/Boss/Parts/Boss
EnemyBase: {BossLifeGage: 0, PhaseLifeMax: [0]}
AreaBossTemplate:
  BossParts: [PartsRoot/Center, PartsRoot/Arm]
  Turret_Y: [PartsRoot/Center, PartsRoot/Arm]
  Turret_R: [PartsRoot/Arm/Red]
children:
  PartsRoot:
    children:
      Arm: {position: [1, 0], angle: 90, children: {Red: {}}}
)";

TEST(AreaBossTemplate, LivesThroughItsIntroItsExamplePatternAndItsDefeat) {
  EnemyArena arena;
  Sandbox::AddFile("Enemy/SmallestBoss", kSmallestBoss);
  const Ref<EnemyBase> enemy = arena.Place("SmallestBoss", {0, 2});
  const Ref<AreaBossTemplate> boss = enemy->Require<AreaBossTemplate>();
  const Ref<Object> arm = boss->Require("PartsRoot/Arm");
  const Ref<Object> turret = arm->Require("Red");
  const Vec2 home = arm->Position();

  // Answers a count, so as a condition it holds from the first log entry, and idle() > 1 waits for
  // the second.
  const auto idle = [&] { return arena.Logged("The boss has no pattern to start in phase 1"); };
  ASSERT_TRUE(arena.RunUntil(idle));
  EXPECT_TRUE(TestGame::HasControl());
  EXPECT_EQ(boss->Require<SpriteRenderer>("PartsRoot/Center/Sphere")->Tint, kWhite);
  EXPECT_LT(Distance(turret->Up(), Heading(AimAtPlayer(turret))), 0.01f);

  boss->YellowShot();
  EXPECT_EQ(EnemyArena::Bullets().size(), 4u);

  // Displaces the arm first, so that the checks below show the pattern brought it home.
  arm->SetPosition(home + Vec2{1, 1});
  arm->SetAngle(0);
  boss->Call("AttackPattern_000");
  EXPECT_FALSE(boss->Turrets.Turret_R_Rotate);
  // Together these two lines place the pattern's end between 3.2 and 3.4 seconds after its start.
  EXPECT_FALSE(arena.RunUntil([&] { return idle() > 1; }, 3.2f));
  EXPECT_TRUE(arena.RunUntil([&] { return idle() > 1; }, 0.2f));
  EXPECT_EQ(arm->Position(), home);
  EXPECT_NEAR(arm->Angle(), 90, 0.01f);

  enemy->Damage({.SetDamagePoint = enemy->EnemyLife + 1});
  EXPECT_EQ(arena.Logged("DestroyReset"), 1);
  // The reference turns false once the enemy is gone.
  EXPECT_TRUE(arena.RunUntil([&] { return !enemy; }));
  EXPECT_THAT(arena.Faults, testing::IsEmpty());
}

}  // namespace
