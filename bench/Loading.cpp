#include <algorithm>
#include <limits>
#include <optional>

#include "Benchmarks.h"
#include "Instruments.h"
#include "platform/host/OffscreenDisplay.h"
#include "support/TestGame.h"
#include "world/MapManager.h"

namespace {

/// The whole tour is made this often, and each floor's quickest build counts, as the least disturbed.
constexpr int kTours = 5;
constexpr float kSecondsOnAFloor = 2;

struct Floor {
  int Area;
  int Number;
  MapManager::MapSize Size;
};

/// A floor of each size and then the boss's, in every area. Each area starts with its largest.
std::vector<Floor> Tour() {
  using enum MapManager::MapSize;
  std::vector<Floor> floors;
  for (int area = 1; area < MainManager::kLastArea; ++area) {
    int number = 0;
    for (const MapManager::MapSize size : {Large, Tower, Mid, Small}) floors.push_back({area, ++number, size});
    floors.push_back({area, MapManager::Instance->BossFloor, Boss});
  }
  floors.push_back({MainManager::kLastArea, 1, Boss});
  return floors;
}

/// From the choice of a card until the floor is open and the pictures that it shows are with the driver. In play
/// this is the work of three frames, behind the wipe.
double BuildMilliseconds(TestGame& game, OffscreenDisplay& display, const Floor& floor) {
  // The camera finds the archer on the floor before; then the cards' window's share is done as it does it.
  game.RunSeconds(kSecondsOnAFloor);
  MainManager::Instance->AreaCount = floor.Area;
  MainManager::Instance->FloorCount = floor.Number;
  Resources::ReleaseUnused();
  MapManager::Instance->ExpectFloor();
  display.Draw(game.Platform);
  display.LoadAhead();
  return MillisecondsOf([&] {
    game.EnterFloor(floor.Area, floor.Number, {.MapSize = floor.Size});
    display.Draw(game.Platform);
  });
}

}  // namespace

void MeasureStartUp(Effort) {
  EngineSetup setup = GameSetup(MainManager::BuildMode::Release);
  setup.ContentFolder = CONTENT_FOLDER;
  std::optional<OffscreenDisplay> display;
  std::optional<Engine> engine;
  PrintFigure("startup-ms", MillisecondsOf([&] {
                display.emplace(setup.ScreenSize);
                engine.emplace(setup);
                engine->Frame(Clock::kStep, [&] { display->Draw(*engine); });
              }));
}

void MeasureFloorBuilds(Effort effort) {
  std::vector<double> quickest;
  for (int tour = 0; tour < (effort == Effort::Full ? kTours : 1); ++tour) {
    TestGame game;
    OffscreenDisplay display(kPinhole);
    game.PassTitle();
    ConfigHolder::Instance->SetGraphicQuality(false);

    std::vector<Floor> floors = Tour();
    if (effort == Effort::Brief) floors.resize(1);
    quickest.resize(floors.size(), std::numeric_limits<double>::max());
    for (size_t i = 0; i < floors.size(); ++i) {
      quickest[i] = std::min(quickest[i], BuildMilliseconds(game, display, floors[i]));
    }
  }
  PrintFigure("floor-build-ms", *std::max_element(quickest.begin(), quickest.end()), 1);
  PrintFigure("floor-build-median-ms", Median(quickest), 1);
}
