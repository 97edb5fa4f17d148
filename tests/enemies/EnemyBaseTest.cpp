/*
 * Fights enemies in an arena or on a real floor and checks life, debuffs, chained deaths, the
 * radar and the clearing of a floor. Enemies are placed by template name relative to the arena's
 * origin, then hurt by real arrows or by a direct Damage call. A Ref turns false when its enemy is
 * gone, and several loops and checks use that as the sign of death. The radar cases rebuild the
 * frame that the arrows keep to from the radar's own margins and compare positions on the screen
 * with it.
 */
#include <gtest/gtest.h>

#include "core/ZoomCamera2D.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyRadarUI.h"
#include "platform/input/Input.h"
#include "platform/widgets/Layout.h"
#include "player/PlayerBase.h"
#include "support/EnemyArena.h"
#include "support/Sandbox.h"
#include "ui/GameOverWindow.h"
#include "world/AccsessObject.h"

namespace {

constexpr std::string_view kLantern = "SmallEnemy/Bullet/0_Lantern";
constexpr std::string_view kBloom = "SmallEnemy/Bullet/2_Bloom";
constexpr Vec2 kInRange{0.9f, 0.6f};

// Reads the enemy through its Ref, so it is for enemies that are still alive.
float Lost(Ref<EnemyBase> enemy) { return enemy->EnemyLifeMax - enemy->EnemyLife; }

// Counts by tag over the whole scene, whichever enemy dropped them.
int Pickups() { return static_cast<int>(Scene::Tagged("DropGoldEnergy").size()); }

int RadarArrows() {
  // Icons are kept and switched off when idle, so the child count says how many there are and the
  // active ones how many point.
  const auto& icons = EnemyRadarUI::Instance->Self().Children();
  return static_cast<int>(std::count_if(icons.begin(), icons.end(), [](Object* icon) { return icon->IsActive(); }));
}

TEST(EnemyBase, LifeAndLevelFollowTheArea) {
  EnemyArena game;
  const float base = game.Place(kLantern, kInRange)->EnemyLife;
  // Life grows with the area itself, while the level is one less than the area and stops at 3:
  // area 4 gives 3, and so does area 5.
  for (const auto& [area, level] : {std::pair{2, 1}, {3, 2}, {4, 3}, {5, 3}}) {
    MainManager::Instance->AreaCount = area;
    MainManager::Instance->FloorCount = 7;
    const Ref<EnemyBase> enemy = game.Place(kLantern, kInRange);
    EXPECT_EQ(enemy->EnemyLife, base * area);
    EXPECT_EQ(static_cast<int>(enemy->enemylv), level);
  }
  MainManager::Instance->BossTrainingMode = true;
  // The loop leaves the area at 5, so boss training expects 5 * 0.75 = 3.75 times the base life.
  EXPECT_EQ(game.Place(kLantern, kInRange)->EnemyLife, base * 5 * 0.75f);
}

TEST(EnemyBase, FirstAreaEnemiesFallToAFewRapidShots) {
  for (const std::string_view kind : {std::string_view("SmallEnemy/Melee/0_Moth"), kLantern, kBloom}) {
    EnemyArena game;
    const Ref<EnemyBase> enemy = game.Place(kind, {1.4f, 0.7f});
    int shots = 0;
    // Ends as soon as the enemy's Ref turns false. The limit of 10 keeps a foe that does not fall
    // from looping for ever.
    for (; enemy && shots < 10; ++shots) game.JumpAndShoot();
    EXPECT_TRUE(shots >= 2 && shots <= 5) << kind << " took " << shots;
    EXPECT_EQ(GameOverWindow::Instance->Count_DestroyEnemy, 1);
  }
}

TEST(EnemyBase, ArrowsSetEachElementAndItWearsOff) {
  // Member pointers let one body test four elements. TickShare is the part of the archer's Attack
  // lost in two seconds, and Pace is the ActPointPer expected while the debuff lasts.
  struct Case {
    int PlayerBase::*Chance;
    bool EnemyBase::*Debuff;
    const char* Icon;
    float TickShare;
    float Pace;
  };
  for (const Case& element : {Case{&PlayerBase::BurningArrow, &EnemyBase::Debuff_Burn, "FireIcon", 0.1f, 1},
                              Case{&PlayerBase::PoisonArrow, &EnemyBase::Debuff_Poison, "PoisonIcon", 0.2f, 1},
                              Case{&PlayerBase::LightningArrow, &EnemyBase::Debuff_Lightning, "LightningIcon", 0, 1},
                              Case{&PlayerBase::FreezeArrow, &EnemyBase::Debuff_Freeze, "FreezeIcon", 0, 0.3f}}) {
    SCOPED_TRACE(element.Icon);
    EnemyArena game(4);
    PlayerBase& player = *PlayerBase::Instance;
    // A chance of 100 makes the element certain, so a single arrow is enough.
    player.*element.Chance = 100;
    const Ref<EnemyBase> enemy = game.Place(kBloom, kInRange);
    const Ref<Object> icon = enemy->Require(Concat("EnemyUI/Icons/", element.Icon));
    game.JumpAndShoot();
    EXPECT_TRUE(*enemy.*element.Debuff && icon->IsActive());
    EXPECT_EQ(enemy->ActPointPer, element.Pace);

    // Read after the arrow has landed, so that its own damage stays out of the tick sum.
    const float afterArrow = enemy->EnemyLife;
    game.RunSeconds(2);
    EXPECT_EQ(afterArrow - enemy->EnemyLife, std::round(element.TickShare * player.Attack));
    game.RunSeconds(6);
    EXPECT_FALSE(*enemy.*element.Debuff || icon->IsActive());
  }
}

TEST(EnemyBase, DebuffsRaiseLaterHitsAndExplosionsOnlyByTheirOwnElement) {
  EnemyArena game;
  PlayerBase& player = *PlayerBase::Instance;
  player.BurningArrow = player.FreezeArrow = 100;
  player.BurningDamage = 30;
  player.FreezeDamage = 20;
  const Ref<EnemyBase> enemy = game.Place(kBloom, kInRange);
  const auto taken = [&](const EnemyHit& hit) {
    const float before = enemy->EnemyLife;
    enemy->Damage(hit);
    return before - enemy->EnemyLife;
  };
  // The first hit sets burn and freeze but gains nothing from them. The second gains 30 and 20
  // percent: 9 * 1.5 = 13.5, which comes out as 13.
  EXPECT_EQ(taken({.SetDamagePoint = 9}), 9);
  EXPECT_EQ(taken({.SetDamagePoint = 9}), 13);
  // An explosion gains from its own element alone. Freeze gives 10 * 1.2 = 12 without the burn's
  // 30 percent; poison was not set before, so it gives 10 and then sets it.
  EXPECT_EQ(taken({.SetDamagePoint = 10, .Set_Explosion = true, .Set_Exp_Freeze = true}), 12);
  EXPECT_EQ(taken({.SetDamagePoint = 10, .Set_Explosion = true, .Set_Exp_Poison = true}), 10);
  EXPECT_TRUE(enemy->Debuff_Poison);

  // A burn hurts more the farther the enemy is from where it began, even if it was set again on the way.
  enemy->Debuff_Poison = enemy->Debuff_Freeze = false;
  // With no burn bonus and no new freeze, the burn's ticks are the only loss left to measure.
  player.BurningDamage = player.FreezeArrow = 0;
  player.Attack = 100;
  enemy->Self().Move({0, 1.55f});
  // This empty hit sets the burn again after the move. The distance must still count from where
  // the enemy began, not from here.
  taken({});
  const float before = enemy->EnemyLife;
  game.RunSeconds(2.1f);
  // By the share of 0.1 seen in the case before, an enemy that had not moved would lose 100 * 0.1
  // = 10 in this time.
  EXPECT_EQ(before - enemy->EnemyLife, 25);
}

TEST(EnemyBase, LightningChainsOnceToTheNearestEnemyAndPassesOtherThingsBy) {
  EnemyArena game;
  PlayerBase::Instance->LightningArrow = 100;
  PlayerBase::Instance->DestroyExplosion_B = 100;
  // The decoy has an enemy's tag and layer but no EnemyBase. It stands 0.1 from the struck enemy,
  // nearer than the real ones at 0.4 and 0.6, so a search that trusted the tag would pick it.
  Sandbox::AddFile("Test/Decoy", "{tag: ActiveEnemy, layer: Enemy, CircleCollider: {Radius: 0.05}}");
  Scene::Spawn(Resources::Load<Template>("Test/Decoy"), game.Origin + Vec2{0, 2.1f});
  const Ref<EnemyBase> struck = game.Place(kBloom, {0, 2});
  const Ref<EnemyBase> farther = game.Place(kBloom, {-0.6f, 2});
  const Ref<EnemyBase> nearer = game.Place(kBloom, {0.4f, 2});

  struck->Damage({.SetDamagePoint = 100});
  // The chain passes on a third of the 100, with the fraction dropped, and sets no lightning on
  // its target, so it ends there.
  EXPECT_EQ(Lost(nearer), 33);
  EXPECT_EQ(Lost(farther), 0);
  EXPECT_FALSE(nearer->Debuff_Lightning);

  // With 1 life left the next hit kills. The neighbour then loses 20 / 3, so 6, by the chain and
  // another 10, along with the burn, by the explosion at the death.
  struck->EnemyLife = 1;
  struck->Damage({.SetDamagePoint = 20});
  EXPECT_EQ(Lost(nearer), 33 + 6 + 10);
  EXPECT_TRUE(nearer->Debuff_Burn);
}

TEST(EnemyBase, AnEnemyFinishedByItsOwnChainDiesOnce) {
  EnemyArena game;
  PlayerBase::Instance->LightningArrow = 100;
  PlayerBase::Instance->DestroyExplosion_F = 100;
  const Ref<EnemyBase> struck = game.Place(kBloom, {0, 3});
  // The neighbour dies by the chain, and its own explosion reaches back to the struck enemy while
  // that one is still taking its hit.
  game.Place(kBloom, {0.3f, 3});
  struck->DropItemSetting(2, 3);
  struck->Damage({.SetDamagePoint = 1000});
  EXPECT_EQ(GameOverWindow::Instance->Count_DestroyEnemy, 2);
  // The drops set above are 2 + 3 = 5. A second death would drop them again, and the kill count
  // would pass 2.
  EXPECT_EQ(Pickups(), 5);
}

TEST(EnemyBase, EveryLargeBodyIgnoresHitsAndFallsWhenArrowsHaveBrokenItsCores) {
  EnemyArena game;
  PlayerBase& player = *PlayerBase::Instance;
  player.Attack = 1000;
  for (const std::string& path : Template::List("Enemy/LargeEnemy")) {
    SCOPED_TRACE(path);
    // Place expects the path without its first folder, so "Enemy/LargeEnemy/X" becomes
    // "LargeEnemy/X".
    const Ref<EnemyBase> body = game.Place(path.substr(path.find('/') + 1), {0, 3});
    body->Damage({.SetDamagePoint = 9999});
    EXPECT_EQ(Lost(body), 0);

    const Ref<Object> cores = body->Require("CoreRoot");
    for (int left = cores->ChildCount(); left > 0; --left) {
      // A broken core leaves the list, so the front one is a new target on each turn.
      const Object& core = *cores->Children().front();
      // Stands the archer 0.7 off the side that the core's up direction faces, within reach of the
      // next tap's arrow.
      player.Self().SetPosition(core.Position() + core.Up() * 0.7f);
      game.Run(2);
      game.Tap();
      game.RunSeconds(1);
      // The cores can vanish with the body when the last one breaks, so the Ref is tested first.
      // ASSERT stops here on a miss, since the next turn relies on the count.
      ASSERT_EQ(cores ? cores->ChildCount() : 0, left - 1);
    }
    EXPECT_FALSE(body);
  }
}

TEST(EnemyRadar, PointsAtEnemiesOnlyWhileTheyAreOutOfView) {
  EnemyArena game;
  const Ref<EnemyBase> enemy = game.Place(kBloom, {-30, 0});
  game.Run(2);
  EXPECT_EQ(RadarArrows(), 1);
  // The enemy is far to the left, so the arrow's up direction must be close to (-1, 0).
  EXPECT_LT(EnemyRadarUI::Instance->Self().Children().front()->Up().X, -0.95f);

  enemy->Self().SetPosition(game.Origin + kInRange);
  game.Run(2);
  EXPECT_EQ(RadarArrows(), 0);

  const int arrows = EnemyRadarUI::Instance->Self().ChildCount();
  // Two more enemies than icons: the radar must fill up and leave the rest without an arrow, not
  // grow.
  for (int placed = 0; placed < arrows + 2; ++placed) game.Place(kBloom, {30, 0});
  EXPECT_EQ(RadarArrows(), arrows);
  EnemyManager::Instance->AllEnemyElased();
  game.Run(2);
  EXPECT_EQ(RadarArrows(), 0);
}

TEST(EnemyRadar, ArrowsStandJustInsideTheScreensEdgeAndBelowTheCounters) {
  EnemyArena game;
  const Ref<EnemyBase> enemy = game.Place(kBloom, {-30, 0});
  const EnemyRadarUI& radar = *EnemyRadarUI::Instance;
  const Ref<Object> arrow = radar.Self().Children().front()->Require("Arrow");
  for (const Vec2 screen : {Screens::kReference, Screens::kTall}) {
    InputState::Current().ScreenSize = screen;
    // The frame that the arrows keep to, in pixels from the lower left of a screen 720 wide.
    const Rect frame{{radar.SideMargin, radar.BottomMargin}, screen - Vec2{radar.SideMargin, radar.TopMargin}};
    for (const Vec2 way : {Vec2{-1, 0}, {1, 0.1f}, {0, 1}, {0.2f, -1}, {1, 1}, {-1, -1}}) {
      // At 40 units along the way the enemy is out of view on both screens, so an arrow is due.
      enemy->Self().SetPosition(game.Origin + way * 40);
      game.Run(2);
      ASSERT_TRUE(arrow->IsActive()) << way.X << ", " << way.Y;
      const Placement placed = Layout::OnScreen(*arrow);
      const Vec2 at = placed.Transform.Point(placed.Area.Centre());
      // The least of the four distances is 0 on the frame, positive inside it and negative beyond
      // it, so the check below catches an arrow that strays either way.
      const float toEdge = std::min({at.X - frame.Min.X, frame.Max.X - at.X, at.Y - frame.Min.Y, frame.Max.Y - at.Y});
      EXPECT_NEAR(toEdge, 0, 0.5f) << screen.Y << ": " << way.X << ", " << way.Y << " at " << at.X << ", " << at.Y;
    }
  }
}

TEST(EnemyRadar, ArrowsTowardEnemiesThatLieOneWayStandSideBySide) {
  EnemyArena game;
  const EnemyRadarUI& radar = *EnemyRadarUI::Instance;
  // Pairs that lie one way, some of them round a corner of the frame, two of them round the lower left one, where the
  // walk round the frame begins, and one alone.
  const std::vector<Vec2> places{{-30, 0},    {-30, 0.2f}, {-30, -0.2f}, {30, 30},
                                 {30, 29.5f}, {-15, -30},  {-16, -30},   {0.5f, -30}};
  std::vector<Ref<EnemyBase>> enemies;
  // The order matters: further down, the enemy at a slot is matched with the icon at the same
  // slot.
  for (const Vec2 place : places) enemies.push_back(game.Place(kBloom, place));
  game.Run(2);
  // ASSERT, because the loops below index the middles by slot and need one for each enemy.
  ASSERT_EQ(RadarArrows(), static_cast<int>(places.size()));

  const Vec2 screen = Screens::kReference;
  const Rect frame{{radar.SideMargin, radar.BottomMargin}, screen - Vec2{radar.SideMargin, radar.TopMargin}};
  std::vector<Vec2> middles;
  for (Object* icon : radar.Self().Children()) {
    if (!icon->IsActive()) continue;
    const Placement placed = Layout::OnScreen(*icon->Require("Arrow"));
    const Vec2 at = placed.Transform.Point(placed.Area.Centre());
    const float toEdge = std::min({at.X - frame.Min.X, frame.Max.X - at.X, at.Y - frame.Min.Y, frame.Max.Y - at.Y});
    EXPECT_NEAR(toEdge, 0, 0.5f) << at.X << ", " << at.Y;
    // An arrow is 40 by 36: even round a corner, two must not cover each other.
    for (const Vec2 other : middles) EXPECT_GE(Distance(at, other), 32) << at.X << ", " << at.Y;
    middles.push_back(at);
  }
  // Each still points at its own enemy, and stands nearer to where its own turn meets the frame than to where any
  // other's does.
  const auto meets = [&](Vec2 way) {
    const Vec2 middle = screen / 2;
    // How far to go along the way until a side of the frame is met, and below the same for top and
    // bottom. The smaller of the two is the edge met first. The start is the middle of the screen,
    // not of the frame, whose top and bottom margins can differ.
    const float across = way.X > 0 ? (frame.Max.X - middle.X) / way.X : (frame.Min.X - middle.X) / way.X;
    const float along = way.Y > 0 ? (frame.Max.Y - middle.Y) / way.Y : (frame.Min.Y - middle.Y) / way.Y;
    return middle + way * std::min(across, along);
  };
  std::vector<Vec2> meetings;
  for (const Ref<EnemyBase>& enemy : enemies) {
    meetings.push_back(meets((enemy->Position() - ZoomCamera2D::Instance->Position()).Normalized()));
  }
  for (size_t slot = 0; slot < enemies.size(); ++slot) {
    const Vec2 way = (enemies[slot]->Position() - ZoomCamera2D::Instance->Position()).Normalized();
    // A product above 0.99 allows a turn of about 8 degrees.
    EXPECT_GT(Dot(radar.Self().Children()[slot]->Up(), way), 0.99f) << slot;
    const float own = Distance(middles[slot], meetings[slot]);
    for (size_t other = 0; other < enemies.size(); ++other) {
      // Skips the slot itself, and any other that meets the frame at the very same point, where
      // neither could be nearer.
      if (meetings[other] == meetings[slot]) continue;
      EXPECT_LT(own, Distance(middles[slot], meetings[other])) << slot << " against " << other;
    }
  }
}

TEST(FloorClear, TheLastKillBringsThePickupsHomeOpensTheBoxesAndUnlocksTheTeleporter) {
  TestGame game;
  game.EnterFloor(1, 1, {.GoldAdd = 2, .BoxAdd = 2});
  PlayerBase& player = *PlayerBase::Instance;
  // The archer stays among live enemies during the fight, so harm to her is switched off.
  player.Debug_Inbinsible = true;
  player.Attack = 1000;
  EnemyManager& manager = *EnemyManager::Instance;
  manager.Teleporter->BossTeleporterSet();
  const auto& boxes = MainManager::Instance->BoxPool->Children();
  ASSERT_FALSE(boxes.empty());
  const Ref<AccsessObject> box = boxes.front()->Require<AccsessObject>();

  // Kills the enemies one at a time and checks before each that the floor still waits and the box
  // is still shut, so neither may change before the last kill.
  for (int left = manager.EnemyPool->ChildCount(); left > 0; --left) {
    EXPECT_TRUE(manager.EnemyDestroyWait && !box->UsedObject);
    manager.EnemyPool->Children().front()->SetPosition(player.Position() + Vec2{0, 0.5f});
    game.Tap();
    game.Run(3);
    game.Tap();
    game.RunSeconds(1.5f);
    ASSERT_EQ(manager.EnemyPool->ChildCount(), left - 1);
  }
  EXPECT_FALSE(manager.EnemyDestroyWait);
  // An opened box may already be gone, so the Ref is asked before the flag.
  EXPECT_TRUE(!box || box->UsedObject);
  EXPECT_FALSE(manager.Teleporter->UsedObject);
  EXPECT_TRUE(game.RunUntil([] { return Pickups() == 0; }));
  EXPECT_GT(player.InGameMoney, 0);
}

TEST(FloorClear, RemovingTheEnemiesClearsNothing) {
  TestGame game;
  game.EnterFloor(1, 1);
  EnemyManager& manager = *EnemyManager::Instance;
  manager.Teleporter->BossTeleporterSet();
  // Takes the enemies away without killing them. The teleporter must stay used, where a last kill
  // would have set it free.
  manager.AllEnemyElased();
  game.Run(5);
  EXPECT_EQ(manager.EnemyPool->ChildCount(), 0);
  EXPECT_TRUE(manager.Teleporter->UsedObject);
}

}  // namespace
