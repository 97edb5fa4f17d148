/*
 * Checks in a simulated game what field enemies fire, in which directions and when, whether their
 * attacks reach the archer, and how the tutorial with its dummy unfolds. Several enemy tests write
 * a throwaway template through Custom, place it in an arena, run time forward and compare the
 * shots in flight with a list of headings. The tutorial tests share a fixture that starts a game
 * with the tutorial unfinished and play it through taps, drags and holds.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyBulletPool.h"
#include "enemies/EnemyLaser.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "support/EnemyArena.h"
#include "support/Sandbox.h"
#include "world/AccsessObject.h"

namespace {

/// Straight to the archer's right, so that the aim at her is 90 degrees.
constexpr Vec2 kBeside{1, 0};

// Compares by index, so the headings must be listed in the order in which the arena returns the
// shots. The size check comes first because the loop indexes both lists; when it fails, it ends
// this helper but not the calling test.
template <class T>
void ExpectHeadings(const std::vector<Ref<T>>& shots, const std::vector<float>& headings) {
  ASSERT_EQ(shots.size(), headings.size());
  for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(AngleBetween(shots[i]->Self().Angle(), headings[i]), 0, 0.1f);
}

bool IsAnyoneFiring() { return !EnemyArena::Bullets().empty() || !EnemyArena::Lasers().empty(); }

/// Makes a small enemy with that behaviour, and answers its path within the folder "Enemy".
std::string Custom(const std::string& behaviour) {
  // Lives as long as the test program, so that each call writes a file of its own: Test/Custom1,
  // then Test/Custom2. A reused path would replace the template of an earlier call.
  static int made = 0;
  const std::string path = Concat("Test/Custom", ++made);
  // The text is spliced into a YAML flow mapping, so it must have the form "Name: {fields}".
  Sandbox::AddFile("Enemy/" + path, "{base: Enemy/Parts/Small, " + behaviour + "}");
  return path;
}

TEST(FieldEnemy, TurretsLayOutTheirVolleys) {
  // Single turns 10 degrees with each shot. Circle with 7 shots steps by 51, which leaves room for
  // an eighth at 357. Player_Even puts the aim of 90 midway between two shots, at 45 and 135. The
  // nWay volley widens in pairs by 30 / 3 = 10 degrees, starting with two at 90.
  const std::vector<std::pair<std::string, std::vector<float>>> cases{
      {"enemytype: Single, RapidShotMax: 3, RapidRotate: 10", {90, 100, 110}},
      {"enemytype: Circle, CircleShotCount: 7, bulletaim: Zero", {0, 51, 102, 153, 204, 255, 306, 357}},
      {"enemytype: Circle, CircleShotCount: 4, bulletaim: Player_Even", {45, 135, 225, 315}},
      {"enemytype: nWay, CircleShotCount: 3, nWayRad: 30", {90, 90, 100, 80, 110, 70}},
  };
  EnemyArena game;
  for (const auto& [fields, headings] : cases) {
    SCOPED_TRACE(fields);
    const Ref<EnemyBase> enemy = game.Place(Custom("Enemy_Turret1: {Speed: 0, " + fields + "}"), kBeside);
    // Brackets the volley: nothing may fly after 6.9 seconds, and the whole of it must be in the
    // air at 7.9. For the later cases the first check also requires that the previous volley has
    // gone.
    game.RunSeconds(6.9f);
    EXPECT_TRUE(EnemyArena::Bullets().empty());
    game.RunSeconds(1);
    ExpectHeadings(EnemyArena::Bullets(), headings);
    enemy->Self().Destroy();
  }
}

TEST(FieldEnemy, ASingleShotBurstKeepsItsFirstAim) {
  for (const auto& [mode, second] : {std::pair{"SingleShot", 90.0f}, {"AllShot", -90.0f}}) {
    EnemyArena game;
    const Ref<EnemyBase> enemy =
        game.Place(Custom(Concat("Enemy_Turret1: {Speed: 0, RapidShotMax: 2, rapidaimtype: ", mode, "}")), kBeside);
    // Stops at the first shot of the burst, so that the move below falls between the two shots.
    ASSERT_TRUE(game.RunUntil([] { return !EnemyArena::Bullets().empty(); }));
    // Mirrors the enemy to the archer's other side, where a fresh aim would be -90. SingleShot
    // must still fire its second shot at 90.
    enemy->Self().SetPosition(game.Origin - kBeside);
    game.RunSeconds(0.5f);
    ExpectHeadings(EnemyArena::Bullets(), {90, second});
  }
}

TEST(FieldEnemy, OnlyALargeTurretFiresFromOutOfView) {
  EnemyArena game(4);
  game.Place(Custom("Enemy_Turret1: {Speed: 0}"), {40, 0});
  const Ref<EnemyBase> large = game.Place(Custom("LargeEnemy01: {Speed: 0}"), {40, 0});
  game.RunSeconds(2 + 5 * 0.6f + 0.1f);
  // Both turrets stand at the same place, 40 units off, and have had 5.1 seconds. A total of one
  // bullet, owned by the large turret, shows that the small one held its fire.
  ASSERT_EQ(EnemyArena::Bullets().size(), 1u);
  EXPECT_EQ(EnemyArena::Bullets().front()->ShotEnemy.Get(), &large->Self());
}

TEST(FieldEnemy, ALaserThrowerSpreadsItsBeamsEveryThirdPhase) {
  EnemyArena game;
  game.Place(Custom("Enemy_Laser1: {ShotCount: 3, LaserEndTime: 0.5}"), kBeside);
  // The beams appear between 5.9 and 6.2 seconds, and again between 11.9 and 12.2, so the cycle is
  // about six seconds. Three beams spread from the aim of 90 in steps of 120.
  for (const float pause : {5.9f, 5.7f}) {
    game.RunSeconds(pause);
    EXPECT_TRUE(EnemyArena::Lasers().empty());
    game.RunSeconds(0.3f);
    ExpectHeadings(EnemyArena::Lasers(), {90, 210, 330});
  }
}

TEST(FieldEnemy, AShotCountThatCannotBeSpreadIsAContentError) {
  TestGame game;
  for (const char* behaviour : {"Enemy_Turret1: {CircleShotCount: 0}", "LargeEnemy01: {CircleShotCount: 361}",
                                "Enemy_Laser1: {ShotCount: 361}", "LargeEnemy02_Lazer: {ShotCount: 0}"}) {
    // Loading alone must throw, before any enemy is placed. Between them the cases try both ends
    // of the range, 0 and 361.
    EXPECT_THROW(Resources::Load<Template>("Enemy/" + Custom(behaviour)), ContentError) << behaviour;
  }
}

TEST(FieldEnemy, EveryKindHurtsAnArcherWhoStandsInItsWay) {
  for (const char* folder : {"Enemy/SmallEnemy", "Enemy/LargeEnemy"}) {
    EnemyArena game(3);
    PlayerBase& player = *PlayerBase::Instance;
    player.Debug_Inbinsible = false;
    for (const std::string& path : Template::List(folder)) {
      // These take no aim, and need only fire.
      const bool blind = path.ends_with("Cog") || path.ends_with("Prism") || path.ends_with("Chandelier");
      // Life and place are restored for each enemy, since the one before may have hurt or moved
      // her.
      player.PlayerLife = 5;
      player.Self().SetPosition(game.Origin);
      const Ref<EnemyBase> enemy = game.Place(path.substr(path.find('/') + 1), {0, 1});
      EXPECT_TRUE(game.RunUntil([&] { return blind ? IsAnyoneFiring() : player.PlayerLife < 5; })) << path;
      enemy->Self().Destroy();
      // Gives shots that outlive their owner time to land or leave before her life is reset for
      // the next enemy.
      game.RunSeconds(4);
    }
  }
}

TEST(FieldEnemy, ADasherNeverLeavesTheRoom) {
  EnemyArena game(4);
  const Ref<EnemyBase> dasher = game.Place("SmallEnemy/Melee/2_Stinger", {0.2f, 0.5f});
  // RunUntil answers false when the condition never held, so this watches the height over the full
  // 40 seconds.
  EXPECT_FALSE(game.RunUntil([&] { return dasher->Position().Y < game.Origin.Y - 0.1f; }, 40));
  EXPECT_NEAR(AngleBetween(dasher->Require("EnemyUI")->Angle(), 0), 0, 0.01f);
}

class Lesson : public testing::Test {
 protected:
  Lesson() { Game.PassTitle(); }

  static Ref<Object> Dummy() { return Scene::FindByName("SandBag"); }
  // UsedObject is true while the teleporter is shut, hence the negation.
  static bool CanLeave() { return !Scene::FindByName("Teleporter")->Require<AccsessObject>()->UsedObject; }
  static bool Says(int textId) {
    return Dummy()->Require<UiText>("Balloon/Frame/Text")->Text == MainManager::LanguageTextSearch2(textId);
  }

  void Jump() {
    Game.Tap();
    Game.Run(12);
  }

  // Built before the constructor's body runs, so the zeros are already saved when the title is
  // passed.
  TestGame Game{{.Saved = {{"TutorialEnd", 0}, {"isTutorialEnd", 0}}}};
};

TEST_F(Lesson, EachMessageWaitsForTheLastToBeTriedAndTheFourthOpensTheWay) {
  Game.RunSeconds(8);
  EXPECT_TRUE(Says(58));
  Jump();
  // This second tap comes twelve steps after the first. The later messages ask for a drag and then
  // a hold after the jump.
  Game.Tap();
  Game.RunSeconds(5);
  EXPECT_TRUE(Says(59));

  Jump();
  Game.Drag(TestGame::Field(), TestGame::Field() - Vec2{0, 200});
  Game.RunSeconds(5);
  EXPECT_TRUE(Says(60));
  EXPECT_FALSE(CanLeave());

  Jump();
  Game.Hold(TestGame::Field(), 1.5f);
  // Two steps are enough here, where the earlier messages were given five seconds: the message,
  // the open way and the saved mark come together.
  Game.Run(2);
  EXPECT_TRUE(Says(61));
  EXPECT_TRUE(CanLeave());
  EXPECT_EQ(Prefs::GetInt("TutorialEnd", 0), 1);
}

TEST_F(Lesson, TheBalloonStaysReadableWhenSheDashesAway) {
  Game.RunSeconds(4);
  for (int dash = 0; dash < 3; ++dash) {
    Game.Drag(TestGame::Field(), TestGame::Field() + Vec2{200, 0});
    Game.RunSeconds(2);
  }
  const Rect view = Camera::Main()->View();
  // The balloon check would prove nothing if the dummy itself were still in view.
  ASSERT_FALSE(view.Contains(Dummy()->Position()));
  const Vec2 rightEdge = Dummy()->Require("Balloon")->Position() + Vec2{1.2f, 0};
  EXPECT_TRUE(view.Contains(rightEdge));
}

TEST_F(Lesson, OnlyKnockingTheDummyDownRemovesItForGood) {
  MainManager::Instance->TitleReset();
  Game.RunSeconds(1);
  ASSERT_TRUE(Dummy());
  EXPECT_FALSE(CanLeave());

  Dummy()->Require<EnemyBase>()->Damage({.SetDamagePoint = 9999});
  Game.Run();
  EXPECT_TRUE(CanLeave());
  // The same reset brought the dummy back above, while it was unbeaten. Now it must stay away,
  // with the way still open.
  MainManager::Instance->TitleReset();
  Game.RunSeconds(1);
  EXPECT_TRUE(!Dummy() && CanLeave());
}

}  // namespace
