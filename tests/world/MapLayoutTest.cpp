/*
 * Checks how a grid of characters in a template becomes ground and spawn points, and that the maps
 * under Map/Area1 to Map/Area4 can be played. Most tests write a template into the Sandbox, load
 * and spawn it, then question the physics scene or SpawnPoints. The last one spawns the maps of
 * each folder and floods them from the player's point. Ground is looked up in the whole scene and
 * not in one map, so a map has to be gone before the next is examined.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/physics/Physics.h"
#include "support/Sandbox.h"
#include "world/map/MapLayout.h"

namespace {

using Kind = SpawnPoints::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MapLayoutTest : public testing::Test {
 protected:
  MapLayoutTest() {
    Box.Register<MapLayout, MapPointMaker>();
    Box.Run();
  }

  /// `rows` are separated by the two characters \n, as in a quoted YAML text.
  static Ref<Object> Build(const std::string& name, const std::string& rows, const std::string& more = "") {
    Sandbox::AddFile(name, Concat("base: Map/Layout\nMapLayout: {Grid: \"", rows, "\", ", more, "}\n"));
    return Scene::Spawn(Resources::Load<Template>(name));
  }

  static bool IsGround(Vec2 point, float side = 0.02f) {
    return Physics::OverlapBox(point, {side, side}, 0, LayerMask::Named("Ground")) != nullptr;
  }

  /// Floods the map with a square much larger than the archer, so that a gap counts only if it is easy to pass.
  static std::vector<Vec2> RoomyPlacesFrom(Vec2 start, const Rect& limits) {
    constexpr float kStep = 0.25f;
    constexpr float kSide = 0.7f;
    std::vector<Vec2> places;
    std::set<std::pair<int, int>> seen;
    // The search begins one step above the start. At 0.2 above a floor, as in the Room test, the
    // 0.7 square would reach 0.15 into the ground; 0.25 higher, its lower edge is 0.1 clear.
    std::vector<std::pair<int, int>> open{{0, 1}};
    while (!open.empty()) {
      const auto [x, y] = open.back();
      open.pop_back();
      const Vec2 place = start + Vec2{static_cast<float>(x), static_cast<float>(y)} * kStep;
      // A blocked place is marked as seen too, so it is not tested again. If the first place is
      // blocked, the list stays empty.
      if (!seen.insert({x, y}).second || IsGround(place, kSide)) continue;
      // Reaching the limits means that the map leaks, and the empty result drops the places found
      // so far, so that the caller fails.
      if (!limits.Contains(place)) return {};
      places.push_back(place);
      open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return places;
  }

  static void ExpectPlayable(Object& map) {
    const std::vector<Vec2> places =
        RoomyPlacesFrom(SpawnPoints(map, Kind::PlayerSpawn).TakeFirst(), Rect::Around({}, {40, 40}));
    ASSERT_FALSE(places.empty()) << "the start is cramped, or the map is not closed";

    // Indexed by the value of Kind, so a change in the order of the enum must be made here as
    // well.
    constexpr std::array kRoom{0.22f, 0.5f, 1.5f, 0.38f};
    for (const Kind kind : SpawnPoints::kKinds) {
      const SpawnPoints points(map, kind);
      for (const Vec2 point : points.All()) {
        SCOPED_TRACE(Concat(NameOf(kind), " at ", point.X, ", ", point.Y));
        EXPECT_FALSE(IsGround(point, kRoom[static_cast<size_t>(kind)]));
        // A point may lie closer to a floor than the centre of a roomy square can, so it counts as
        // reached within 0.45 of a place.
        EXPECT_TRUE(
            std::any_of(places.begin(), places.end(), [&](Vec2 place) { return Distance(place, point) < 0.45f; }));
        if (kind != Kind::ObjectSpawn) continue;
        EXPECT_TRUE(IsGround(point - Vec2{0, SpawnPoints::kHeight})) << "nothing to stand on";
        EXPECT_FALSE(IsGround(point + Vec2{0, 0.4f}, 0.38f)) << "no headroom for a stall";
      }
    }
  }

  static int Count(Object& map, Kind kind) { return static_cast<int>(SpawnPoints(map, kind).All().size()); }

  Sandbox Box;
};

TEST_F(MapLayoutTest, PutsGroundAndPointsWhereTheGridSays) {
  // Five columns of 1 around x = 10 begin at 7.5, and four rows around y = 2 begin at 0. P, in the
  // second column and third row, is thus at x = 9 and 0.2 above its cell's foot at y = 1, while s
  // and L are in the middle of their cells.
  const Ref<Object> map = Build("Room", R"(%%%%%\n#s.L#\n#P#o#\n#####)", "CellSize: 1, Centre: [10, 2]");

  EXPECT_THAT(SpawnPoints(*map, Kind::PlayerSpawn).All(), ElementsAre(Vec2{9, 1.2f}));
  EXPECT_THAT(SpawnPoints(*map, Kind::ObjectSpawn).All(), ElementsAre(Vec2{11, 1.2f}));
  EXPECT_THAT(SpawnPoints(*map, Kind::EnemySpawn_S).All(), ElementsAre(Vec2{9, 2.5f}));
  EXPECT_THAT(SpawnPoints(*map, Kind::EnemySpawn_L).All(), ElementsAre(Vec2{11, 2.5f}));
  EXPECT_TRUE(IsGround({10, 1.95f}));
  EXPECT_FALSE(IsGround({10, 2.05f}));
  EXPECT_TRUE(IsGround({10, 3.05f})) << "a barrier is ground";
  EXPECT_TRUE(IsGround({16, -4})) << "the border goes on outward";
}

TEST_F(MapLayoutTest, AFreestandingBlockEndsWithItsGrid) {
  // The probes fit cells of 0.5 around the origin: two of them reach 0.5 to each side and 0.25 up
  // and down.
  Build("Block", "##", "Freestanding: true");
  EXPECT_TRUE(IsGround({0.45f, 0.2f}));
  EXPECT_FALSE(IsGround({0.55f, 0}));
  EXPECT_FALSE(IsGround({0, -0.3f}));
}

TEST_F(MapLayoutTest, ATowersTeleporterTakesTheLowestPointBelowTheTop) {
  // In the first case two points share the lowest height and the earlier wins. In the second both
  // are too high to count, and the first is taken although 300 is lower than 400.
  const std::pair<std::vector<Vec2>, Vec2> cases[]{
      {{{0, 3}, {1, -2}, {2, -2}, {3, 400}}, {1, -2}},
      {{{0, 400}, {1, 300}}, {0, 400}},
  };
  for (size_t number = 0; number < std::size(cases); ++number) {
    const auto& [positions, lowest] = cases[number];
    std::string points;
    for (size_t point = 0; point < positions.size(); ++point) {
      points += Concat("P", point, ": {position: [", positions[point].X, ", ", positions[point].Y, "]}, ");
    }
    const std::string name = Concat("Points", number);
    Sandbox::AddFile(name, Concat("children: {ObjectSpawnPoints: {children: {", points, "}}}"));
    SpawnPoints spawns(*Scene::Spawn(Resources::Load<Template>(name)), Kind::ObjectSpawn);
    EXPECT_EQ(spawns.TakeLowest(), lowest) << number;
  }
}

TEST_F(MapLayoutTest, AMapThatBreaksTheRulesDoesNotLoad) {
  struct Case {
    const char* Name;
    const char* Rows;
    const char* Message;
  };
  constexpr Case kCases[]{
      {"Ragged", R"(####\n#Po#\n###)", "row 3 of the grid has 3 cells"},
      {"Unknown", R"(#####\n#P?o#\n#####)", "has '?'"},
      {"Leaky", R"(####\n#Po.\n####)", "not closed"},
      {"NoStart", R"(####\n#.o#\n####)", "no player point"},
      {"NoObject", R"(####\n#P.#\n####)", "0 object points, but needs 1"},
  };
  for (const Case& bad : kCases) {
    EXPECT_THAT([&] { Build(bad.Name, bad.Rows); }, ThrowsMessage<ContentError>(HasSubstr(bad.Message))) << bad.Name;
  }
  EXPECT_THAT([] { Build("Cramped", R"(####\n#Po#\n####)", "CellSize: 0.1"); },
              ThrowsMessage<ContentError>(HasSubstr("no player point")));
}

TEST_F(MapLayoutTest, EveryFloorIsPlayableAndHoldsTheFullestCard) {
  for (int area = 1; area <= 4; ++area) {
    // The most that any card can ask of each size. Objects: four fixed ones, three boxes and the card's own boxes.
    struct Folder {
      const char* Size;
      int SmallEnemies;
      int LargeEnemies;
      int Objects;
    };
    const std::array<Folder, 4> folders{{{"Small", 4 * area + 3, 0, 9},
                                         {"Mid", 4 * area + 3, 1, 9},
                                         {"Large", 6 * area + 3, 2, area == 4 ? 15 : 9},
                                         {"Tower", 4 * area + 3, 1, 10}}};
    // Area 1 is held to the first two folders only, so Small and Mid must stay in front.
    for (const Folder& folder : std::span(folders).first(area == 1 ? 2 : 4)) {
      const std::vector<std::string> paths = Template::List(Concat("Map/Area", area, "/", folder.Size));
      // Without this an empty folder would pass, as the loop below would check nothing.
      EXPECT_GE(paths.size(), 3u) << area << folder.Size;
      for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Ref<Object> map = Scene::Spawn(Resources::Load<Template>(path));
        ExpectPlayable(*map);
        EXPECT_GE(Count(*map, Kind::EnemySpawn_S), folder.SmallEnemies);
        EXPECT_GE(Count(*map, Kind::EnemySpawn_L), folder.LargeEnemies);
        EXPECT_GE(Count(*map, Kind::ObjectSpawn), folder.Objects);
        map->Destroy();
        Box.Run();
      }
    }
  }
}

}  // namespace
