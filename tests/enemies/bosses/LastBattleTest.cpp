/*
 * Plays the battle of area 5 through a BossArena and checks its story, its timing and its rules:
 * the opening shot, five phases, the reward, the shelter from the openers' beams, pausing and
 * cleaning up. The tests share a fixture that keeps hold of the boss and the follower who fights
 * beside the player. Most wait for the battle to begin, then force a situation by breaking gauges,
 * starting a pattern or moving someone, and run frames until a condition holds or a time limit
 * passes. Where something must not happen, the test expects that wait to fail.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/BGMPool.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyBulletPool.h"
#include "enemies/EnemyLaser.h"
#include "enemies/bosses/area5/Area5Boss.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Follower.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "support/BossArena.h"
#include "ui/GameOverWindow.h"

namespace {

using testing::IsEmpty;
using Mode = Follower::MovingMode;

struct LastBattle : BossArena {
  // The arena is the base and so is built before this, which makes Boss ready to use here. Zeza is
  // reached through Vozo, so these two members must keep their order.
  Ref<Area5Boss> Vozo = Boss->Require<Area5Boss>();
  Ref<Follower> Zeza = Vozo->PlayerFollower_s;

  explicit LastBattle(Visit visit = Visit::Training, const GameOptions& options = {}) : BossArena(5, visit, options) {}

  // Looks at the first laser alone, and is false while there is none.
  bool IsBeamOn() const {
    return !Lasers().empty() && Lasers().front()->laserstatus == EnemyLaser::LaserStatus::Shooting;
  }
};

TEST(LastBattle, RunsFromTheOpeningShotThroughFivePhasesToTheOblivex) {
  LastBattle battle(BossArena::Visit::Floor);
  PlayerBase& player = *PlayerBase::Instance;
  // The player has to be open to harm here, or an unchanged life would not show that somebody else
  // took the shot.
  player.Debug_Inbinsible = false;
  const int life = player.PlayerLife = 2;
  ASSERT_TRUE(battle.RunUntil([&] { return battle.IsBeamOn(); }, 0.2f));
  battle.RunSeconds(2);
  EXPECT_EQ(player.PlayerLife, life) << "Zeza takes the opening shot";
  EXPECT_FALSE(TestGame::HasControl());

  battle.AwaitBattle();
  EXPECT_GT(player.PlayerLife, life);
  EXPECT_TRUE(TestGame::HasControl());
  // From here on the player is kept alive, and Zeza's attack is taken away so that the phases end
  // through BreakGauge.
  player.Debug_Inbinsible = true;
  battle.Zeza->Attack = 0;

  // The pattern that opens each phase, in order. Pattern 11 opens both the first and the third, so
  // by phase 3 it must have been logged more than once; for the others one entry is enough.
  for (const int opener : {11, 21, 11, 41, 51}) {
    SCOPED_TRACE(battle.Boss->NowPhase);
    EXPECT_GT(battle.Logged(Concat("AttackPattern_", opener)), battle.Boss->NowPhase == 3 ? 1 : 0);
    EXPECT_TRUE(battle.ArcherHits());

    // Read before the gauge breaks, so that the next opener counts as new. The last break brings
    // no further pattern, and there the wait ends on isDestroy.
    const int chosen = battle.PatternsChosen();
    battle.BreakGauge();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.PatternsChosen() > chosen || battle.Boss->isDestroy; }));
  }
  EXPECT_TRUE(TestGame::HasControl());

  battle.RunSeconds(6);
  const Ref<Object> drops = MainManager::Instance->DropItemPool;
  ASSERT_EQ(drops->ChildCount(), 1);
  EXPECT_TRUE(drops->Children().front()->Require<WeaponMods>()->IsOblivex());
  EXPECT_EQ(MainManager::FindTag("MapObj_TimeLerpMachine")->Require<Animator>()->State(), "TimeMachine_RD");
  EXPECT_EQ(battle.Vozo->actionanim, Area5Boss::ActionAnim::Damage);
  EXPECT_TRUE(MainManager::Instance->HoldsEveryGem());

  // Zeza and the spheres outlive her.
  const std::vector<Ref<Object>> spheres = battle.Vozo->Spheres.SphereList;
  // The sphere list was copied beforehand, so the checks after the destroy need not go through
  // Vozo.
  const Ref<Object> boss = MainManager::FindTag("Boss_Area5");
  boss->Send("EndDestroy");
  boss->Destroy();
  battle.Run();
  EXPECT_EQ(battle.Zeza->movingmode, Mode::BattleEnd);
  for (const Ref<Object> sphere : spheres) EXPECT_EQ(sphere->Require<SpriteRenderer>()->Tint, kWhite);
  EXPECT_THAT(battle.Faults, IsEmpty());
}

TEST(LastBattle, HerIntroWaitsForHerGaugeWhichComesInOnTheBeatsOfHerMusic) {
  LastBattle battle;
  const auto music = [] { return BGMPool::Instance->BGMSourceList[0]->PlayPosition(); };
  std::map<std::string_view, float> heard;
  ASSERT_TRUE(battle.RunUntil([&] {
    for (const std::string_view line : {"BossGage_Enabled", "BossGage_AnimationEnd", "ReadyMotion", "BattleStart"}) {
      // The log keeps its lines, so the condition stays true in later frames. Since try_emplace
      // leaves an existing entry alone, the first position is the one kept.
      if (battle.Logged(line) > 0) heard.try_emplace(line, music());
    }
    return heard.size() == 4;
  }));
  EXPECT_NEAR(heard["BossGage_Enabled"], 5.7f, 0.02f);
  EXPECT_GT(heard["ReadyMotion"], heard["BossGage_AnimationEnd"]);
  EXPECT_GT(heard["BattleStart"], heard["ReadyMotion"]);
  // A window of 0.05 s, or three frames at 60 a second.
  EXPECT_THAT(heard["BattleStart"], testing::AllOf(testing::Gt(11.02f), testing::Lt(11.07f)));
}

// Watches four fights for 3600 frames each, 14400 in all, and lets her be among the counters in
// fewer than 288 of them, which is 2%.
TEST(LastBattle, HerFirstPhaseKeepsHerClearOfTheCounters) {
  // The hearts, the clocks and the gemstones fill the top 18% of the screen.
  constexpr float kCounters = 0.18f;
  int seen = 0;
  int hidden = 0;
  for (const uint64_t seed : {1, 2, 3, 4}) {
    LastBattle battle(BossArena::Visit::Training, {.Seed = seed});
    battle.AwaitBattle();
    for (int frame = 0; frame < 60 * 60; ++frame, ++seen) {
      battle.Run();
      const Rect view = Camera::Main()->View();
      // In a view 4 units high with its top at 2, she would count as hidden above 2 - 0.18 * 4 =
      // 1.28.
      if (battle.Vozo->Vozo->Position().Y > view.Max.Y - kCounters * view.Size().Y) ++hidden;
    }
  }
  EXPECT_LT(hidden, seen / 50) << hidden << " of " << seen;
}

TEST(LastBattle, WonInTrainingLeavesNobodyBehind) {
  LastBattle battle;
  battle.AwaitBattle();
  while (!battle.Boss->isDestroy) battle.BreakGauge();
  // Held from before the end, so that the test can ask afterwards whether the sphere is gone.
  const Ref<Object> sphere = battle.Vozo->Spheres.Red();

  ASSERT_TRUE(battle.RunUntil([] { return GameOverWindow::Instance->WindowElaseWaiting; }));
  EXPECT_EQ(MainManager::Instance->DropItemPool->ChildCount(), 0);
  battle.RunSeconds(3);
  GameOverWindow::Instance->WindowCloseStart();
  ASSERT_TRUE(battle.RunUntil(TestGame::HasControl));
  // A Ref turns false once its object is gone, so a single one left over fails this.
  EXPECT_FALSE(battle.Boss || battle.Zeza || sphere);
  EXPECT_THAT(battle.Faults, IsEmpty());
}

// Plays the same opener twice, with the player once at Zeza's place and once at the point opposite
// it through the middle of the room.
TEST(LastBattle, AnOpenersBeamHurtsOnlyOutsideZezasShields) {
  for (const bool sheltered : {true, false}) {
    SCOPED_TRACE(sheltered);
    LastBattle battle;
    battle.AwaitBattle();
    battle.BreakGauge();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.Zeza->movingmode == Mode::Battle_Shield; }));
    EXPECT_EQ(battle.Vozo->Vozo->Position(), Vec2{});

    PlayerBase& player = *PlayerBase::Instance;
    const Vec2 shelter = battle.Zeza->FollowerRoot->Position();
    const int life = player.PlayerLife;
    player.Debug_Inbinsible = false;
    // The player is put back and stopped each time, so that nothing can carry them out of the
    // tested spot. With Zeza at (1.5, 1), the unsheltered place is (-1.5, -1). The wait ends when
    // the beam is over or has hurt.
    ASSERT_TRUE(battle.RunUntil([&] {
      player.Self().SetPosition(sheltered ? shelter : -shelter);
      player.RB2D->Velocity = {};
      return battle.Lasers().empty() || player.PlayerLife < life;
    }));
    EXPECT_EQ(player.PlayerLife == life, sheltered);
    EXPECT_TRUE(battle.Boss->FixedInbisible);
  }
}

TEST(LastBattle, SheLoosesHerBowWithAPatternsBeamAndAFrameAfterAnOpenersBeam) {
  LastBattle battle;
  battle.AwaitBattle();
  battle.StartPattern(11);
  // The shots of her first pattern charge for 2 s, and her phases' openers for 4.2, 3.8, 3.4 and 3 s. An opener follows
  // the archer for the whole of its charge, so her count has not yet fallen below 0 as its beam starts.
  for (const float charge : {2.0f, 4.2f, 3.8f, 3.4f, 3.0f}) {
    SCOPED_TRACE(charge);
    // The 2 s charge belongs to the pattern started above. Each of the other four belongs to the
    // opener that follows a broken gauge.
    if (charge != 2) battle.BreakGauge();
    Ref<EnemyLaser> shot;
    ASSERT_TRUE(battle.RunUntil([&] {
      for (const Ref<EnemyLaser> laser : battle.Lasers()) {
        // Other lasers may be there too; hers is the one that starts where she stands.
        const bool fromHerBow = Distance(laser->Position(), battle.Vozo->Vozo->Position()) < 0.01f;
        if (fromHerBow && laser->laserstatus == EnemyLaser::LaserStatus::ShotWait) shot = laser;
      }
      return static_cast<bool>(shot);
    }));
    const uint64_t fired = Clock::Current().Frame;
    // For both marks 0 means not seen yet.
    uint64_t beam = 0;
    uint64_t bow = 0;
    ASSERT_TRUE(battle.RunUntil(
        [&] {
          const uint64_t frame = Clock::Current().Frame;
          if (beam == 0 && shot->laserstatus == EnemyLaser::LaserStatus::Shooting) beam = frame;
          if (bow == 0 && !battle.Vozo->Body.Chargeng) bow = frame;
          return beam != 0 && bow != 0;
        },
        charge + 1));
    // A charge of 4.2 s makes 252 frames. It is rounded because 4.2 has no exact float.
    EXPECT_EQ(beam - fired, std::lround(charge * 60));
    EXPECT_EQ(bow, beam + (charge == 2 ? 0 : 1));
  }
  EXPECT_THAT(battle.Faults, IsEmpty());
}

TEST(LastBattle, ZezaRaisesHerShieldsInACornerWhereverTheOpenerFindsHer) {
  LastBattle battle;
  battle.AwaitBattle();
  for (const Vec2 start : {Vec2{2.8f, 1.8f}, Vec2{-2.8f, -1.8f}, Vec2{0, 0}, Vec2{1.5f, -1}}) {
    // Takes down the shields of the round before and gives her 2 s before she is moved to the next
    // start.
    battle.Zeza->ShieldEnd();
    battle.RunSeconds(2);
    battle.Zeza->FollowerRoot->SetPosition(start);
    battle.Zeza->ShieldSetting();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.Zeza->ShieldActive; }));
    const Vec2 place = battle.Zeza->FollowerRoot->Position();
    // Dropping the signs folds the four corners into one, so (-1.5, 1) passes just as (1.5, 1)
    // does.
    EXPECT_LT(Distance({std::abs(place.X), std::abs(place.Y)}, {1.5f, 1}), 0.05f);
  }
}

TEST(LastBattle, VozosSpheresStayOutOfTheFloorWhenSheSkimsIt) {
  LastBattle battle;
  battle.AwaitBattle();
  // With her routines stopped, she stays low in the corner instead of going on with her attacks.
  battle.Vozo->StopAllRoutines();
  battle.Vozo->Body.Draw();
  battle.Vozo->Vozo->SetPosition({-2.8f, -1.8f});
  battle.Run();
  const auto isBuried = [&] {
    const Vec2 muzzle = battle.Vozo->Spheres.Red()->Position();
    return Physics::OverlapCircle(muzzle, 0.05f, LayerMask::Named("Ground")) != nullptr;
  };
  // Passes when the whole 4 s go by without the red sphere's centre coming within 0.05 of the
  // ground.
  EXPECT_FALSE(battle.RunUntil(isBuried, 4));
}

TEST(LastBattle, HoldsStillInAPauseAndLeavesNothingBehindABrokenGauge) {
  LastBattle battle;
  battle.AwaitBattle();
  const auto bullets = [] { return EnemyBulletPool::Instance->BulletCount; };
  while (!battle.Boss->isDestroy) {
    SCOPED_TRACE(battle.Boss->NowPhase);
    // Both a laser and a bullet must be there, or the pause would have nothing to hold still;
    // reading the state also needs a first laser.
    ASSERT_TRUE(battle.RunUntil([&] { return !battle.Lasers().empty() && bullets() > 0; }));

    const auto state = [&] {
      return std::tuple(bullets(), battle.Lasers().at(0)->Self().Angle(), battle.Vozo->Spheres.Green()->Position(),
                        battle.Zeza->FollowerRoot->Position());
    };
    Time::SetScale(0);
    // One frame passes before the state is read, so that only changes during the pause itself are
    // compared.
    battle.Run();
    const auto paused = state();
    battle.RunSeconds(10);
    EXPECT_EQ(state(), paused);
    Time::SetScale(1);

    // Her opener fires its laser only after three seconds, and no bullets at all.
    battle.BreakGauge();
    EXPECT_FALSE(battle.RunUntil([&] { return bullets() > 0 || !battle.Lasers().empty(); }, 2.9f));
  }
}

TEST(LastBattle, ZezaHoldsHerFireWithoutATargetAndHurtsVozoOnceSheHasOne) {
  LastBattle battle;
  const Ref<Object> target = battle.Vozo->Vozo;
  // Set before the battle begins, so that Zeza has no target from the start.
  target->SetTag("NonActiveEnemy");
  battle.AwaitBattle();
  EXPECT_FALSE(battle.RunUntil([&] { return battle.Zeza->Body.Chargeng; }, 10));

  // Vozo holds still, so that no arrow can miss.
  target->SetTag("ActiveEnemy");
  battle.Vozo->StopAllRoutines();
  battle.Vozo->Body.Draw();
  ASSERT_TRUE(battle.RunUntil([&] { return battle.Zeza->Body.ShotEndMove; }));
  battle.RunSeconds(2);
  const int arrow = FloorToInt(PlayerBase::Instance->Attack * 0.3f);
  // Guards the last check, which would otherwise also hold if no arrow did any harm.
  EXPECT_GT(arrow, 0);
  // Each of the three arrows is rounded down by itself: an attack of 12 gives 3 for each and 9 in
  // all, not 10.
  EXPECT_EQ(battle.Boss->EnemyLifeMax - battle.Boss->EnemyLife, 3 * arrow);
}

}  // namespace
