/*
 * Fires bullets and lasers from an idle enemy at the archer and follows them frame by frame until
 * they go back to their pool. The fixture owns the arena, the shooter and references to the pool
 * and the archer, and its helper fires from places measured from the arena's origin. Speeds and
 * times are chosen so that the frame in which something must happen can be worked out. Stages are
 * then checked shortly before and after that frame.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyBulletPool.h"
#include "enemies/EnemyLaser.h"
#include "platform/render/LineRenderer.h"
#include "player/PlayerBase.h"
#include "support/EnemyArena.h"

namespace {

using enum EnemyLaser::LaserStatus;

class EnemyFire : public testing::Test {
 protected:
  // Runs after the members are set up, so the archer that the arena made can be hurt from here on.
  EnemyFire() { Player.Debug_Inbinsible = false; }

  /// `position` is measured from the archer.
  Ref<Object> Fire(EnemyBulletParams params) {
    // The parameters came in by value, so a caller can fire the same constant again without the
    // origin adding up.
    params.SetShotEnemy = Shooter->Self();
    params.position += Game.Origin;
    Pool.BulletInstant(params);
    return EnemyArena::Bullets().back()->Self();
  }

  Ref<EnemyBase> Idler() { return Game.Place("Parts/Small", {2.5f, 5}); }

  // Declaration order is initialisation order: the shooter is placed in this game and the two
  // instances are read from it, so it must stay first.
  EnemyArena Game;
  Ref<EnemyBase> Shooter = Idler();
  EnemyBulletPool& Pool = *EnemyBulletPool::Instance;
  PlayerBase& Player = *PlayerBase::Instance;
};

TEST_F(EnemyFire, ThePoolGrowsReusesItsLowestIdleBulletAndReplacesALostOne) {
  const EnemyBulletParams still{.position = {0, 2}, .SetElaseDistance = 1};
  // None of these bullets is idle again during the loop, so every shot needs one of its own.
  for (int shot = 0; shot < 501; ++shot) Fire(still);
  const std::vector<Ref<EnemyBullet>> bullets = EnemyArena::Bullets();
  ASSERT_EQ(Pool.Self().ChildCount(), 501);

  // Given back out of order, so that taking 7 next means the lowest entry, neither the first
  // returned (300) nor the last (90).
  for (const int entry : {300, 7, 90}) Pool.BulletPooling(bullets[entry]->Self());
  Fire(still);
  EXPECT_TRUE(bullets[7]->IsLive() && !bullets[90]->IsLive());

  // Of the two shots that follow, one replaces this lost entry and the other takes 90, so 300
  // stays idle.
  bullets[3]->Self().Destroy();
  Game.Run();
  Fire(still);
  Fire(still);
  EXPECT_EQ(Game.Logged("ObjectPool参照時にnullだったオブジェクト:EnemyBullet"), 1);
  EXPECT_TRUE(bullets[90]->IsLive() && !bullets[300]->IsLive());

  Pool.AllPooling(true);
  // The same number of shots must fit without growth, which shows that the replacement took the
  // lost entry's place and was not added to the list.
  for (int shot = 0; shot < 501; ++shot) Fire(still);
  EXPECT_EQ(EnemyArena::Bullets().size(), 501u);
  EXPECT_EQ(Pool.Self().ChildCount(), 501);
}

TEST_F(EnemyFire, ABulletGathersSpeedBySecondsAndTurnsBySteps) {
  const Ref<Object> straight = Fire({.position = {1, 1}, .SetSpeed = 1, .SetAddSpeed = 2, .SetElaseDistance = 9});
  const Ref<Object> turning =
      Fire({.position = {1, 1}, .SetRotateSpeed = 2, .SetAddRotateSpeed = 1, .SetElaseDistance = 9});
  Game.Run(60);
  // The speed rises before each move. Sixty steps cover 1 + 2 * 1830 / 3600 = 2.017, and the start
  // was at 1.
  EXPECT_NEAR(straight->Position().Y - Game.Origin.Y, 3.017f, 0.005f);
  // The turn is in degrees a step and its growth in degrees a second: 60 * 2 + 1830 / 60 = 150.5.
  EXPECT_NEAR(turning->Angle(), 150.5f, 0.05f);
}

TEST_F(EnemyFire, ADelayedBulletStopsWaitsAndThenTurnsOrAims) {
  // An ordinary turn is added to the heading: -90 + 30 = -60, and -90 + 998 = 908. The value 999
  // means aiming at the archer instead, straight below by then, hence 180.
  for (const auto& [turn, heading] : {std::pair{30.0f, -60.0f}, {998.0f, 908.0f}, {999.0f, 180.0f}}) {
    const Ref<Object> bullet = Fire({.position = {-1, 3},
                                     .rad = -90,
                                     .SetSpeed = 2,
                                     .SetElaseDistance = 1.5f,
                                     .SetDelayMove = true,
                                     .SetDelay_StopDistance = 0.99f,
                                     .SetDelay_StopTime = 0.5f,
                                     .SetDelay_Speed = 1,
                                     .SetDelay_Rad = turn});
    // At 2 / 60 a frame the bullet passes 0.99 on frame 30, having moved 1, and then waits 30
    // frames. Frame 59 is still within the wait.
    Game.Run(59);
    EXPECT_NEAR(bullet->Position().X, Game.Origin.X, 0.001f);
    EXPECT_EQ(bullet->Angle(), -90);
    Game.Run(28);
    EXPECT_NEAR(AngleBetween(bullet->Angle(), heading), 0, 0.1f);
    EXPECT_TRUE(bullet->IsActive());
    // Some 27 frames at speed 1 have brought the distance to about 1.45, and six more take it past
    // 1.5.
    Game.Run(6);
    EXPECT_FALSE(bullet->IsActive()) << "the distance counts across both stages";
  }
}

TEST_F(EnemyFire, BulletsEndAtWallsAtTheArcherAndWithTheirShooter) {
  const Ref<Object> stopped =
      Fire({.position = {2.5f, 1}, .rad = -90, .SetSpeed = 1, .SetElaseDistance = 9, .SetWallHit = true});
  // The same shot without the wall flag, so that the flag alone accounts for the difference.
  const Ref<Object> passing = Fire({.position = {2.5f, 1}, .rad = -90, .SetSpeed = 1, .SetElaseDistance = 9});
  const Ref<Object> near = Fire({.position = {0.2f, 0}, .SetElaseDistance = 9});
  Game.Run(40);
  EXPECT_TRUE(!stopped->IsActive() && passing->IsActive() && near->IsActive());

  const int life = Player.PlayerLife;
  Fire({.position = {0.05f, 0}, .SetElaseDistance = 9});
  Game.Run();
  EXPECT_EQ(Player.PlayerLife, life - 1);

  Player.On_Parry = true;
  // At 0.2 this bullet was too far off to hit before; with the parry on, it is removed at that
  // distance.
  near->SetPosition(Player.Position() + Vec2{0.2f, 0});
  Game.Run();
  EXPECT_FALSE(near->IsActive());

  // The one bullet left is the passing one, which has most of its 9 units still to go, so its end
  // below comes from the loss of the shooter.
  EXPECT_EQ(Pool.BulletCount, 1);
  Shooter->Self().Destroy();
  EXPECT_TRUE(Game.RunUntil([&] { return Pool.BulletCount == 0; }, 1));
}

TEST_F(EnemyFire, ALaserWarnsThenHurtsThenGoesBackToThePool) {
  const Ref<Object> object = Shooter->LaserInstant_obj({.SetPos = Game.Origin + Vec2{0, 2},
                                                        .SetRotation = 180,
                                                        .ShotTime = 2,
                                                        .ShotEndTime = 1,
                                                        .Homing = true,
                                                        .HomingTime = 0.5f});
  const Ref<LineRenderer> line = object->Require<LineRenderer>();
  const int life = Player.PlayerLife;
  // The shot is due after 2 seconds. At 1.4 and 1.9 the line is still warning, and its tint has
  // reached full red by the second check.
  Game.RunSeconds(1.4f);
  EXPECT_LT(line->Tint.R, 1);
  EXPECT_NEAR(line->Points.back().Y, Game.Origin.Y - 0.1f, 0.03f);
  Game.RunSeconds(0.5f);
  EXPECT_EQ(line->Tint.R, 1);

  // A stopped clock must stop the laser too: it has 0.1 seconds of warning left, and a real second
  // would use that up.
  Time::SetScale(0);
  Game.RunSeconds(1);
  EXPECT_EQ(Player.PlayerLife, life);
  Time::SetScale(1);
  Game.RunSeconds(0.2f);
  EXPECT_EQ(Player.PlayerLife, life - 1);
  EXPECT_TRUE(Game.RunUntil([&] { return !object->IsActive(); }, 2.5f));
}

TEST_F(EnemyFire, ALasersAimAndBeamLastWholeFramesAsATimedWaitDoes) {
  // Frame times add up to a little less or more than a round figure.
  Player.Debug_Inbinsible = true;
  // The frames are the seconds times 60, but even a time of 0 lasts one frame.
  for (const auto& [seconds, frames] :
       {std::pair{0.0f, 1}, {0.05f, 3}, {1.0f, 60}, {4.0f, 240}, {4.5f, 270}, {20.0f, 1200}}) {
    SCOPED_TRACE(seconds);
    const EnemyLaserParams params{.SetPos = Game.Origin + Vec2{0, 2}, .ShotTime = seconds, .ShotEndTime = seconds};
    const Ref<EnemyLaser> laser = Shooter->LaserInstant_obj(params)->Require<EnemyLaser>();
    const auto framesIn = [&](EnemyLaser::LaserStatus status) {
      int count = 0;
      // The bound lets a stage that does not end count to one more than expected, so the check
      // fails instead of hanging.
      for (; laser->laserstatus == status && count <= frames; ++count) Game.Run();
      return count;
    };
    EXPECT_EQ(framesIn(ShotWait), frames);
    EXPECT_EQ(framesIn(Shooting), frames);
    // Clears the laser away at once, so that the next length starts without it.
    Shooter->LaserALlElase(true);
  }
}

TEST_F(EnemyFire, AnEnemyCommandsOnlyTheLasersThatItStillOwnsAndListsEachOnce) {
  // Waits of 99 seconds do not run out here, so a change of stage must come from a command.
  const EnemyLaserParams held{.SetPos = Game.Origin + Vec2{1, 2}, .ShotTime = 99, .ShotEndTime = 99};
  for (int round = 0; round < 20; ++round) {
    Shooter->LaserInstant(held);
    Shooter->LaserALlElase(true);
  }
  EXPECT_EQ(Shooter->LaserList.size(), 1u);

  // The other enemy takes the laser that the rounds left idle, which the shooter's list may still
  // name. Commands to the shooter's lasers must pass it by.
  const Ref<EnemyLaser> takenOver = Idler()->LaserInstant_obj(held)->Require<EnemyLaser>();
  const Ref<EnemyLaser> own = Shooter->LaserInstant_obj(held)->Require<EnemyLaser>();
  Shooter->LaserAllShot();
  EXPECT_EQ(own->laserstatus, Shooting);
  // With false the laser goes through its ending stage, where true put it away directly.
  Shooter->LaserALlElase(false);
  EXPECT_EQ(own->laserstatus, ShotEnd);
  Shooter->Self().Destroy();
  Game.Run();
  EXPECT_FALSE(own->IsLive());
  EXPECT_TRUE(takenOver->IsLive() && takenOver->laserstatus == ShotWait);
}

}  // namespace
