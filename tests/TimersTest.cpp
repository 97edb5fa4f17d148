#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <memory>

#include "core/SoundPool.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyLaser.h"
#include "enemies/EnemyManager.h"
#include "enemies/bosses/area5/Area5Boss.h"
#include "enemies/field/Enemy_Sting1.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerBase.h"
#include "support/BossArena.h"
#include "support/EnemyArena.h"
#include "support/Sandbox.h"
#include "ui/GameOverWindow.h"

namespace {

/// Frames counted from the one in which a timer starts, or from the last one before it when it starts between two.
using Frames = std::vector<int>;

constexpr int kLongestWait = 60 * 20;

/// The frames in which one arrow's burn and poison tick, on an enemy that stands still.
Frames BurnAndPoisonTicks() {
  EnemyArena game(4);
  PlayerBase& player = *PlayerBase::Instance;
  player.BurningArrow = player.PoisonArrow = 100;
  player.LightningArrow = player.FreezeArrow = 0;
  player.BurningDamage = player.PoisonDamage = 0;
  player.Attack = 100;
  const Ref<EnemyBase> enemy = game.Place("Parts/Small", {0.9f, 0.6f});
  enemy->Damage({.DamagePopPos = enemy->Position()});
  const float hit = enemy->EnemyLife;

  Frames ticks;
  float life = hit;
  for (int frame = 1; (enemy->Debuff_Burn || enemy->Debuff_Poison) && frame < kLongestWait; ++frame) {
    game.Run();
    if (enemy->EnemyLife < life) ticks.push_back(frame);
    life = enemy->EnemyLife;
  }
  // A burn that has not moved takes a tenth of the attack, and poison a fifth.
  EXPECT_EQ(hit - life, 3 * (10 + 20));
  return ticks;
}

/// How long a dasher stops, dashes, stops again and turns, in that order.
Frames DasherModes(int area, std::string_view dasher) {
  EnemyArena game(area);
  Sandbox::AddFile("Enemy/Test/Dasher", "{base: Enemy/SmallEnemy/Melee/2_Stinger, Enemy_Sting1: {WaitingTime: 1}}");
  const Ref<Enemy_Sting1> sting = game.Place(dasher, {0, 3})->Require<Enemy_Sting1>();
  Frames changes;
  Enemy_Sting1::MoveMode mode = sting->movemode;
  for (int frame = 0; changes.size() < 5 && frame < kLongestWait; ++frame) {
    game.Run();
    if (sting->movemode == mode) continue;
    changes.push_back(frame);
    mode = sting->movemode;
  }
  if (changes.size() < 5) return changes;
  return {changes[4] - changes[3], changes[1] - changes[0], changes[2] - changes[1], changes[3] - changes[2]};
}

/// The frame in which an archer buried in the floor is put back.
Frames BuriedArcher() {
  EnemyArena game;
  PlayerBase& player = *PlayerBase::Instance;
  player.TeleportPos = game.Origin + Vec2{1, 0};
  player.RB2D->SetEnabled(false);
  player.Self().SetPosition(game.Origin + Vec2{0, -0.6f});
  int frame = 0;
  while (player.Position() != player.TeleportPos && frame < kLongestWait) {
    game.Run();
    ++frame;
  }
  return {frame};
}

/// The frame in which a boss's gemstone starts to fly to the archer.
Frames GemstoneFlight() {
  EnemyArena game;
  const Ref<Object> gem = Scene::Spawn(Resources::Load<Template>("MapObj/SphereObject"), game.Origin + Vec2{1, 1});
  const Vec2 start = gem->Position();
  int frame = 0;
  while (gem->Position() == start && frame < kLongestWait) {
    game.Run();
    ++frame;
  }
  return {frame};
}

/// The frame in which a new enemy wakes and begins to act.
Frames EnemyWakes() {
  EnemyArena game;
  const Ref<EnemyBase> enemy = Scene::Spawn(Resources::Load<Template>("Enemy/Parts/Small"), game.Origin + Vec2{1, 1}, 0,
                                            EnemyManager::Instance->EnemyPool)
                                   ->Require<EnemyBase>();
  int frame = 0;
  while (!enemy->Activate && frame < kLongestWait) {
    game.Run();
    ++frame;
  }
  return {frame};
}

/// The frame after which a hit can cost the archer a life again.
Frames HitAfterHit() {
  EnemyArena game;
  PlayerBase& player = *PlayerBase::Instance;
  player.InbinsibleTime = 0;
  player.Damage();
  const int taken = GameOverWindow::Instance->Count_DamageTaken;
  int frame = 0;
  while (GameOverWindow::Instance->Count_DamageTaken == taken && frame < kLongestWait) {
    game.Run();
    ++frame;
    player.Damage();
  }
  return {frame};
}

/// The frame in which the next arrow comes back after one has.
Frames ArrowReload() {
  EnemyArena game;
  PlayerBase& player = *PlayerBase::Instance;
  player.ArrowReloadSpeed = 0;
  player.i_ArrowStock = player.i_ArrowStockMax - 2;
  game.Await("an arrow", [&] { return player.i_ArrowStock == player.i_ArrowStockMax - 1; });
  int frame = 0;
  while (player.i_ArrowStock < player.i_ArrowStockMax && frame < kLongestWait) {
    game.Run();
    ++frame;
  }
  return {frame};
}

/// Whether a "ChargeMax" has begun in the last frame.
bool ChargeMaxBegan() {
  for (const Object* sound : SoundPool::Instance->Self().Children()) {
    const Ref<AudioSource> source = sound->Get<AudioSource>();
    if (sound->IsActive() && source && source->Clip && source->Clip->Name() == "ChargeMax" && source->IsPlaying() &&
        source->PlayPosition() == 0) {
      return true;
    }
  }
  return false;
}

/// For the next main shot that the last boss starts: the last frame in which its laser turns after the archer, who
/// walks round a ring, the frame of "ChargeMax" and the frame in which she looses her bow.
Frames MainShotMarks(BossArena& battle) {
  const Area5Boss& vozo = *battle.Boss->Require<Area5Boss>();
  PlayerBase& player = *PlayerBase::Instance;
  player.RB2D->SetEnabled(false);
  int step = 0;
  const auto walk = [&] {
    const float turn = 0.05f * static_cast<float>(++step);
    player.Self().SetPosition(Vec2{std::cos(turn), std::sin(turn) - 2});
  };

  Ref<EnemyLaser> shot;
  battle.Await("her main shot", [&] {
    for (const Ref<EnemyLaser> laser : battle.Lasers()) {
      const bool fromHerBow = Distance(laser->Position(), vozo.Vozo->Position()) < 0.01f;
      if (fromHerBow && laser->laserstatus == EnemyLaser::LaserStatus::ShotWait) shot = laser;
    }
    walk();
    return static_cast<bool>(shot);
  });

  Frames marks(3, 0);
  float angle = shot->Self().Angle();
  for (int frame = 1; (marks[1] == 0 || marks[2] == 0) && frame < kLongestWait; ++frame) {
    battle.Run();
    walk();
    if (shot->Self().Angle() != angle) marks[0] = frame;
    angle = shot->Self().Angle();
    if (marks[1] == 0 && ChargeMaxBegan()) marks[1] = frame;
    if (marks[2] == 0 && !vozo.Body.Chargeng) marks[2] = frame;
  }
  return marks;
}

TEST(Timers, EachEndsInTheFrameThatItsOwnComparisonGives) {
  std::unique_ptr<BossArena> lastBoss;
  const auto herShot = [&lastBoss](std::function<void(BossArena&)> start) {
    return [&lastBoss, start] {
      if (!lastBoss) {
        lastBoss = std::make_unique<BossArena>(5, BossArena::Visit::Training);
        lastBoss->AwaitBattle();
      }
      start(*lastBoss);
      return MainShotMarks(*lastBoss);
    };
  };
  const auto pattern = [](int number) { return [number](BossArena& battle) { battle.StartPattern(number); }; };
  const auto nextPhase = [](BossArena& battle) { battle.BreakGauge(); };

  struct Timer {
    const char* Name;
    std::function<Frames()> Measure;
    Frames Expected;
  };
  const Timer timers[] = {
      // These end as they reach their time.
      {"an enemy's waking, at 2 s", EnemyWakes, {120}},
      {"the archer's shelter after a hit, 3 s", HitAfterHit, {180}},
      {"the archer's reload, 1 s", ArrowReload, {60}},

      // They tick each time their count exceeds two seconds, and wear off as eight have passed: three ticks.
      {"burn and poison", BurnAndPoisonTicks, {121, 242, 363}},

      // Each move lasts until its time is exceeded: a stop its wait times its speed, a dash and a turn the wait, and
      // the second stop half the first.
      {"a dasher of the second level that waits a second",
       [] { return DasherModes(2, "Test/Dasher"); },
       {37, 61, 19, 61}},
      {"a stinger of the fourth area", [] { return DasherModes(4, "SmallEnemy/Melee/2_Stinger"); }, {53, 67, 27, 67}},

      // Put back once she has been buried for more than three seconds.
      {"a buried archer", BuriedArcher, {181}},

      // It flies once it has waited more than two seconds.
      {"a gemstone", GemstoneFlight, {121}},

      // Her count falls from the charge time. Her lasers follow while it is at least the homing time, "ChargeMax"
      // plays in the first frame below it, and she looses once it is no longer above 0: with the beam if she stopped
      // following earlier, and a frame after it if she followed to the end, as each phase's opener does.
      {"her shot in pattern 11: 2 s, following 1.5", herShot(pattern(11)), {90, 91, 120}},
      {"her shot in pattern 12: 5 s, following 4.75", herShot(pattern(12)), {285, 286, 300}},
      {"her shots in pattern 13: 2 s, following 1", herShot(pattern(13)), {60, 61, 120}},
      {"her shot in pattern 14: 2 s, following 1.6", herShot(pattern(14)), {96, 97, 120}},
      {"her opener of the second phase: 4.2 s", herShot(nextPhase), {252, 253, 253}},
      {"her opener of the third phase: 3.8 s", herShot(nextPhase), {228, 229, 229}},
      {"her opener of the fourth phase: 3.4 s", herShot(nextPhase), {204, 205, 205}},
      {"her opener of the fifth phase: 3 s", herShot(nextPhase), {180, 181, 181}},
  };
  for (const Timer& timer : timers) {
    SCOPED_TRACE(timer.Name);
    EXPECT_EQ(timer.Measure(), timer.Expected);
  }
  EXPECT_THAT(lastBoss->Faults, testing::IsEmpty());
}

}  // namespace
