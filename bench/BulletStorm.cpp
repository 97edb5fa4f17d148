/*
 * Times one volley of bullets in two ways, in the running game and in a bare loop over an array,
 * and prints the cost for each bullet and step and the ratio of the two. Both storms stand in the
 * same ring of walls and offer Fire, Step and InFlight, so one function can drive either. Fire
 * comes first and is not timed; then a round of steps is timed, and the count in flight is
 * checked. The quickest round of each storm is what gets printed.
 */
#include <box2d/box2d.h>

#include <limits>
#include <map>
#include <stdexcept>

#include "Benchmarks.h"
#include "Instruments.h"
#include "enemies/EnemyBulletPool.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Schema.h"
#include "platform/scene/Stage.h"
#include "player/PlayerBase.h"
#include "support/EnemyArena.h"

namespace {

constexpr int kCounts[] = {500, 2000, 10000};

/// A round is as long as a bullet's cycle of pictures and flashes. The quickest counts, as the least disturbed.
constexpr int kStepsInRound = 72;
constexpr int kRounds = 100;

constexpr float kArenaSide = 6;
constexpr int kBoxesInSide = 4;
constexpr float kWallThickness = 0.5f;
constexpr float kBulletRadius = 0.07f;

/// The bullets start within this of the middle and curl, so none reaches a wall or the archer on the floor.
constexpr float kSpread = 1.5f;
// The bare loop copies its speeds and turns from these same values, so a change here reaches both
// storms.
constexpr EnemyBulletParams kCurlingBullet{.SetSpeed = 0.5f,
                                           .SetAddSpeed = 0.2f,
                                           .SetRotateSpeed = 2,
                                           .SetAddRotateSpeed = 0.5f,
                                           .SetElaseDistance = 10,
                                           .SetWallHit = true};

std::vector<Rect> WallsAround(Vec2 middle) {
  constexpr float kLength = kArenaSide / kBoxesInSide;
  std::vector<Rect> walls;
  for (int box = 0; box < kBoxesInSide; ++box) {
    const float along = (box + 0.5f) * kLength - kArenaSide / 2;
    for (const float out : {-(kArenaSide + kWallThickness) / 2, (kArenaSide + kWallThickness) / 2}) {
      walls.push_back(Rect::Around(middle + Vec2{along, out}, {kLength, kWallThickness}));
      walls.push_back(Rect::Around(middle + Vec2{out, along}, {kWallThickness, kLength}));
    }
  }
  return walls;
}

// Every call draws new places and angles, so a fair comparison has to hand one volley to both
// storms.
std::vector<EnemyBulletParams> Volley(int count, Vec2 middle) {
  std::vector<EnemyBulletParams> volley(count, kCurlingBullet);
  for (EnemyBulletParams& bullet : volley) {
    bullet.SetShotEnemy = Scene::Root();
    bullet.position = middle + Vec2{Random::Float(-kSpread, kSpread), Random::Float(-kSpread, kSpread)};
    bullet.rad = Random::Float(0, 360);
  }
  return volley;
}

/// Real bullets in the real game, with the walls as its only ground.
class GameStorm {
 public:
  GameStorm() {
    // Switched off, so that the room adds no ground to the walls below.
    TestGame::At("Room")->SetActive(false);
    for (const Rect& wall : WallsAround(Middle())) {
      const Ref<Object> box = Scene::Root().AddChild("Wall", false);
      box->SetLayer("Ground");
      box->SetPosition(wall.Centre());
      box->Add<BoxCollider>()->Size = wall.Size();
      // Comes last, once the layer, the place and the size are set.
      box->SetActive(true);
    }
  }

  // The middle lies 2.9 above the origin, so the inner face of the lower wall is 0.1 below it.
  Vec2 Middle() const { return Game.Origin + Vec2{0, kArenaSide / 2 - kFloorDepth}; }

  // Clears the last round's bullets first, as any left over would upset the count that is checked
  // after the round. The frame at the end runs before the clock is started.
  void Fire(const std::vector<EnemyBulletParams>& volley) {
    EnemyBulletPool::Instance->AllPooling(true);
    for (const EnemyBulletParams& bullet : volley) EnemyBulletPool::Instance->BulletInstant(bullet);
    Game.Run();
  }

  /// The physics step of `Engine::Frame`: every component's, and the solver's.
  static void Step() {
    Clock::Current().BeginFrame(Clock::kStep);
    // The clock decides how many steps are due. The components move before the solver does, and
    // both belong to the measured cost.
    while (Clock::Current().NextPhysicsStep()) {
      Stage::Current().RunPhysicsSteps();
      PhysicsWorld::Current().Step(Clock::kStep);
    }
  }

  static size_t InFlight() { return EnemyBulletPool::Instance->BulletCount; }

 private:
  /// Below the archer's middle.
  static constexpr float kFloorDepth = 0.1f;

  EnemyArena Game;
};

/// The yardstick: a plain array, the same arithmetic, and one Box2D query for each bullet.
class BareStorm : private b2QueryCallback {
 public:
  explicit BareStorm(Vec2 middle) {
    // A body is static by default and stays at the origin, so the walls' world positions serve as
    // they are.
    const b2BodyDef still;
    b2Body* ground = World.CreateBody(&still);
    for (const Rect& wall : WallsAround(middle)) {
      b2PolygonShape box;
      // Box2D takes half of each side, hence the division.
      box.SetAsBox(wall.Size().X / 2, wall.Size().Y / 2, {wall.Centre().X, wall.Centre().Y}, 0);
      ground->CreateFixture(&box, 0);
    }
  }

  void Fire(const std::vector<EnemyBulletParams>& volley) {
    Bullets.clear();
    for (const EnemyBulletParams& shot : volley) {
      Bullets.push_back(
          {shot.position, shot.rad, shot.SetSpeed, shot.SetAddSpeed, shot.SetRotateSpeed, shot.SetAddRotateSpeed});
    }
  }

  void Step() {
    for (Bullet& bullet : Bullets) {
      bullet.Speed += bullet.AddSpeed * Clock::kStep;
      bullet.Turn += bullet.AddTurn * Clock::kStep;
      // The bullet moves along its old angle and turns afterwards. The speeds are per second and
      // scaled by the step, while Turn is added to the angle whole at every step.
      bullet.Position += Heading(bullet.Angle) * (bullet.Speed * Clock::kStep);
      bullet.Distance += bullet.Speed * Clock::kStep;
      bullet.Angle += bullet.Turn;
      const auto [x, y] = bullet.Position;
      World.QueryAABB(this, {{x - kBulletRadius, y - kBulletRadius}, {x + kBulletRadius, y + kBulletRadius}});
    }
  }

  // Falls short of the volley as soon as a bullet has touched a wall.
  size_t InFlight() const { return Bullets.size() - Hits; }

 private:
  struct Bullet {
    Vec2 Position;
    float Angle, Speed, AddSpeed, Turn, AddTurn;
    float Distance = 0;
  };

  bool ReportFixture(b2Fixture*) override {
    ++Hits;
    // Ends the query at the first box, so a bullet that overlaps two of them counts once in a
    // step.
    return false;
  }

  b2World World{{0, 0}};
  std::vector<Bullet> Bullets;
  size_t Hits = 0;
};

// Both start at the largest double, so the first round's figure always replaces them.
struct Costs {
  double Game = std::numeric_limits<double>::max();
  double Bare = std::numeric_limits<double>::max();
};

// Only the steps are inside the clock. A round of 72 steps with 500 bullets that takes 3.6 ms
// gives 3,600,000 / 72 / 500 = 100 ns.
double NanosecondsForEachBullet(auto& storm, const std::vector<EnemyBulletParams>& volley) {
  storm.Fire(volley);
  const double milliseconds = MillisecondsOf([&] {
    for (int step = 0; step < kStepsInRound; ++step) storm.Step();
  });
  // Fewer bullets would make the round look cheaper than it is, so such a round gives no figure at
  // all.
  if (storm.InFlight() != volley.size()) throw std::runtime_error("bullets were lost on the way");
  return milliseconds * 1e6 / kStepsInRound / static_cast<double>(volley.size());
}

}  // namespace

void MeasureBulletStorm(Effort effort) {
  // Has to come first, since the bare storm's walls and the volleys are placed around the game's
  // middle.
  GameStorm game;
  BareStorm bare(game.Middle());
  std::map<int, Costs> quickest;
  // All take turns, so that whatever else the machine is doing falls on them alike.
  for (int round = 0; round < (effort == Effort::Full ? kRounds : 1); ++round) {
    for (const int count : kCounts) {
      const std::vector<EnemyBulletParams> volley = Volley(count, game.Middle());
      Costs& costs = quickest[count];
      costs.Game = std::min(costs.Game, NanosecondsForEachBullet(game, volley));
      costs.Bare = std::min(costs.Bare, NanosecondsForEachBullet(bare, volley));
    }
  }
  for (const auto& [count, costs] : quickest) {
    PrintFigure(Concat("bullet-storm ", count), costs.Game, 1);
    PrintFigure(Concat("bare-loop ", count), costs.Bare, 1);
    // Divides the two minima, which may come from different rounds.
    PrintFigure(Concat("storm-ratio ", count), costs.Game / costs.Bare, 2);
  }
}
