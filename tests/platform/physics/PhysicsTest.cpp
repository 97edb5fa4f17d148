/*
 * Runs a small scene through the real frame loop and checks how a body moves, and asks the physics
 * queries about shapes whose edges can be worked out by hand. The fixture builds a closed room out
 * of single cells and lets the Archer come to rest before each test starts. Tests of motion set a
 * velocity or force and run frames; query tests mostly run none, because a query has to see
 * changes at once.
 */
#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TerrainCollider.h"
#include "support/Sandbox.h"

namespace {

constexpr float kCell = 0.2f;
// Half the height of the Archer's box of 0.18, whose centre is the object's position.
constexpr float kRestingHeight = 0.09f;
constexpr float kContactGap = 0.004f;

constexpr const char* kScene = R"(
Room: {layer: Ground, TerrainCollider: {}}
Lift: {layer: Ground, position: [20, 0], BoxCollider: {Size: [1, 0.2], Offset: [0, -0.1]}}
Archer:
  layer: Player
  position: [0.2, 0.5]
  RigidBody: {GravityScale: 0.6, FixedRotation: true}
  BoxCollider: {Size: [0.09, 0.18], Friction: 0}
Wing:
  position: [10, 0]
  children:
    Orb: {layer: Enemy, position: [1, 0], CircleCollider: {Radius: 0.25}}
Horseshoe:
  layer: Enemy
  position: [10, 5]
  PolygonCollider: {Points: [[-1, 1], [-0.5, 1], [-0.5, 0], [0.5, 0], [0.5, 1], [1, 1], [1, -1], [-1, -1]]}
)";

/// A closed room of single cells, whose inside runs from (-3, 0) to (3, 4).
class PhysicsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The scene needs a frame before its objects are looked up.
    Box.Run();
    std::vector<Rect> cells;
    for (int y = -1; y <= 20; ++y) {
      for (int x = -16; x <= 15; ++x) {
        const Vec2 centre = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * kCell;
        // Only the border cells are kept. Column -16 spans -3.2 to -3 and column 15 spans 3 to
        // 3.2, which leaves the inside 6 wide; rows -1 and 20 do the same for the height of 4.
        if (x == -16 || x == 15 || y == -1 || y == 20) cells.push_back(Rect::Around(centre, {kCell, kCell}));
      }
    }
    Find("Room")->Get<TerrainCollider>()->SetBlocks(cells);
    Archer = Find("Archer");
    Body = Archer->Get<RigidBody>();
    // One second lets the Archer fall from 0.5 onto the floor.
    Box.Run(60);
  }

  static Ref<Object> Find(std::string_view path) { return Scene::Root().Require(path); }
  static std::string NameOf(const Collider* collider) { return collider ? collider->Self().Name : ""; }

  Sandbox Box{kScene};
  const LayerMask Ground = LayerMask::Named("Ground");
  const LayerMask Enemy = LayerMask::Named("Enemy");
  Ref<Object> Archer;
  Ref<RigidBody> Body;
};

TEST_F(PhysicsTest, AJumpRisesThreeQuartersOfAUnitAndLandsWithNoSidewaysSpeed) {
  EXPECT_NEAR(Archer->Position().Y, kRestingHeight, kContactGap);
  Body->AddForce({0, 150});
  float top = 0;
  for (int frame = 0; frame < 90; ++frame) {
    Box.Run();
    top = std::max(top, Archer->Position().Y);
    ASSERT_EQ(Body->Velocity.X, 0);
  }
  EXPECT_NEAR(top - kRestingHeight, 0.75f, 0.02f);
  EXPECT_NEAR(Archer->Position().Y, kRestingHeight, kContactGap);
  EXPECT_EQ(Archer->Position().X, 0.2f);
}

TEST_F(PhysicsTest, FrictionBringsAThrownBodyToACompleteRest) {
  const Ref<Collider> feet = Archer->Get<Collider>();
  // The friction changes while the collider is off, so the one that comes back starts with 0.4 in
  // place of the scene's 0.
  feet->SetEnabled(false);
  feet->Friction = 0.4f;
  feet->SetEnabled(true);
  Body->AddForce({80, 50});
  Box.Run(120);
  EXPECT_EQ(Body->Velocity.X, 0);
  EXPECT_NEAR(Body->Velocity.Y, 0, 1e-4f);
}

TEST_F(PhysicsTest, ABodySlidesOverEverySeamOfAFloorAndAWall) {
  Archer->SetPosition({-2.8f, Archer->Position().Y});
  Body->Velocity = {1, 0};
  // 5.5 seconds at speed 1 lead from -2.8 to 2.7, over many seams between cells but short of the
  // wall at 3.
  Box.Run(330);
  EXPECT_NEAR(Body->Velocity.X, 1, 1e-4f);

  Body->GravityScale = 0;
  Archer->SetPosition({2.95f, 0.2f});
  for (int frame = 0; frame < 180; ++frame) {
    // Set anew in each frame because the wall takes the sideways part. Three seconds of rising at
    // 1 lead from 0.2 to 3.2.
    Body->Velocity = {2, 1};
    Box.Run();
  }
  EXPECT_NEAR(Archer->Position().Y, 3.2f, 0.01f);
}

TEST_F(PhysicsTest, NoSpeedCarriesABodyThroughAWall) {
  // The room is symmetric, so its mirror image has the same bounds but blocks that are turned
  // inside out.
  for (const Vec2 roomScale : {Vec2{1, 1}, Vec2{-1, 1}}) {
    Find("Room")->SetScale(roomScale);
    for (float angle = 0; angle < 360; angle += 15) {
      Archer->SetPosition({0, 2});
      for (int frame = 0; frame < 40; ++frame) {
        // 100 units a second is about 1.67 a frame, more than eight times the thickness of the
        // wall.
        Body->Velocity = Heading(angle) * 100;
        Box.Run();
      }
      EXPECT_TRUE((Rect{{-3, 0}, {3, 4}}.Contains(Archer->Position()))) << angle;
    }
  }
}

TEST_F(PhysicsTest, GroundThatCodeMovesLiftsABodyAndDropsItWhenSwitchedOff) {
  Archer->SetPosition({20, 0.1f});
  for (int frame = 0; frame < 100; ++frame) {
    // The Lift's top starts at y = 0, as its offset of -0.1 cancels half its height. A hundred
    // moves raise it by 0.5.
    Find("Lift")->Move({0, 0.005f});
    Box.Run();
  }
  EXPECT_NEAR(Archer->Position().Y, 0.5f + kRestingHeight, 0.01f);
  Find("Lift")->SetActive(false);
  Box.Run(60);
  EXPECT_LT(Archer->Position().Y, -1);
}

TEST_F(PhysicsTest, BodiesFallThroughAllButTerrainAndThroughThatWithoutACollider) {
  // Right above the Orb, a collider that is not terrain and so does not hold the body.
  Archer->SetPosition({11, 0.5f});
  Box.Run(60);
  EXPECT_LT(Archer->Position().Y, -1);

  Archer->SetPosition({0, 0.5f});
  Archer->Get<Collider>()->SetEnabled(false);
  Box.Run(60);
  EXPECT_LT(Archer->Position().Y, -1);
}

TEST_F(PhysicsTest, QueriesSeeAColliderWhereCodeHasJustPutIt) {
  // The Orb's edge is at 11.25, so 0.05 away: a radius of 0.06 reaches it and 0.04 does not.
  EXPECT_EQ(NameOf(Physics::OverlapCircle({11.3f, 0}, 0.06f, Enemy)), "Orb");
  EXPECT_FALSE(Physics::OverlapCircle({11.3f, 0}, 0.04f, Enemy));
  EXPECT_FALSE(Physics::OverlapCircle({11, 0}, 1, Ground));

  Find("Wing")->SetAngle(90);
  EXPECT_FALSE(Physics::OverlapCircle({11, 0}, 0.1f, Enemy));
  Find("Wing")->SetScale({2, 2});
  // Turned by 90 degrees and doubled, the Wing holds the Orb at (10, 2) with a radius of 0.5, so
  // its edge is at 2.5.
  EXPECT_EQ(NameOf(Physics::OverlapCircle({10, 2.45f}, 0, Enemy)), "Orb");

  const Ref<Object> copy = Scene::Copy(*Find("Wing/Orb"), {30, 30});
  EXPECT_EQ(Physics::OverlapCircle({30, 30}, 0, Enemy), copy->Get<Collider>().Get());
  // The copy has a move waiting when it is destroyed, and that must not bring its collider back.
  copy->Move({1, 0});
  copy->Destroy();
  Box.Run();
  EXPECT_FALSE(Physics::OverlapCircle({30, 30}, 5, Enemy));
}

TEST_F(PhysicsTest, OverlapsFollowTheTrueOutline) {
  EXPECT_TRUE(Physics::OverlapCircle({0, -0.1f}, 0.01f, Ground));
  // The room's outer corner is (3.2, 4.2), about 0.141 away, which lies between the two radii. A
  // test against a bounding square would hit with both.
  EXPECT_FALSE(Physics::OverlapCircle({3.3f, 4.3f}, 0.13f, Ground));
  EXPECT_TRUE(Physics::OverlapCircle({3.3f, 4.3f}, 0.15f, Ground));
  EXPECT_FALSE(Physics::OverlapCircle({10, 5.6f}, 0.45f, Enemy));

  // The box stands in the gap of the Horseshoe, which is 1 wide and has its bottom at y = 5.
  // Upright it ends at 5.05; turned by 90 degrees its half length of 0.55 reaches into both arms.
  EXPECT_FALSE(Physics::OverlapBox({10, 5.6f}, {0.1f, 1.1f}, 0, Enemy));
  EXPECT_TRUE(Physics::OverlapBox({10, 5.6f}, {0.1f, 1.1f}, 90, Enemy));
  EXPECT_FALSE(Physics::OverlapBox({11.3f, 0.3f}, {0.1f, 2}, 45, Enemy));
  EXPECT_TRUE(Physics::OverlapBox({11.3f, 0.3f}, {0.1f, 2}, -45, Enemy));

  // The null entry shows that the call empties the list first. The three found are the Room, the
  // Orb and the Horseshoe, as the Lift begins 9.5 away.
  std::vector<Collider*> found{nullptr};
  Physics::OverlapCircleAll({10, 2}, 8, {Enemy.Bits | Ground.Bits}, found);
  EXPECT_EQ(found.size(), 3u);
}

TEST_F(PhysicsTest, ALineCastGivesItsNearestHit) {
  // A line that starts inside a collider hits at its own start, even when it has no length. The
  // last case passes the Orb through the corner of its bounding square, and must miss.
  const struct {
    Vec2 From, To;
    std::string Name;
    Vec2 Point;
  } cases[] = {
      {{0, 1}, {50, 1}, "Room", {3, 1}},
      {{15, 0}, {-35, 0}, "Orb", {11.25f, 0}},
      {{10, 9}, {10, -9}, "Horseshoe", {10, 5}},
      {{3.1f, 1}, {-9, 1}, "Room", {3.1f, 1}},
      {{11.1f, 0}, {15, 0}, "Orb", {11.1f, 0}},
      {{3.1f, 1}, {3.1f, 1}, "Room", {3.1f, 1}},
      {{0, 1}, {2.9f, 1}, "", {}},
      {{11.24f, 0.24f}, {11.5f, 0}, "", {}},
  };
  for (const auto& each : cases) {
    const LineHit hit = Physics::LineCast(each.From, each.To, {Enemy.Bits | Ground.Bits}).value_or(LineHit{});
    EXPECT_EQ(NameOf(hit.Other), each.Name) << &each - cases;
    EXPECT_LT(Distance(hit.Point, each.Point), 1e-3f) << &each - cases;
  }
}

}  // namespace
