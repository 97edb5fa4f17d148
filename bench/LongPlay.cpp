#include <optional>
#include <stdexcept>

#include "Benchmarks.h"
#include "Instruments.h"
#include "platform/host/OffscreenDisplay.h"
#include "play/Playthrough.h"

namespace {

constexpr uint64_t kSeed = 1;
constexpr int kBriefFrames = 600;
constexpr int kRuns = 10;

/// By the end of this one, all that grows should have grown.
constexpr int kSettledRun = 2;
constexpr int kLongestRunFrames = 2 * 60 * 60 * 60;

/// Painting every frame would take hours; this is often enough to load the pictures and glyphs of all that is met.
constexpr int kFramesBetweenDraws = 60;

/// What the process holds once the driver is loaded, less what it held before.
double StartDriver(std::optional<OffscreenDisplay>& display) {
  const double before = PeakMegabytes();
  display.emplace(kPinhole);
  return PeakMegabytes() - before;
}

/// From the base, through an ending and back. False if the frames run out first.
bool PlayRun(TestGame& game, Pilot& player, OffscreenDisplay& display, int mostFrames) {
  bool hasSetOut = false;
  for (int frame = 0; !hasSetOut || MainManager::Instance->FloorCount > 0; ++frame) {
    if (frame == mostFrames) return false;
    player.Step();
    game.Run();
    hasSetOut = hasSetOut || MainManager::Instance->FloorCount > 0;
    if (frame % kFramesBetweenDraws != 0) continue;
    display.Draw(game.Platform);
    display.LoadAhead();
  }
  return true;
}

}  // namespace

void MeasurePlaythrough(Effort effort) {
  Playthrough run(kSeed, Road::TrueEnding);
  const double milliseconds = MillisecondsOf([&] {
    for (int frame = 0; effort == Effort::Full || frame < kBriefFrames; ++frame) {
      if (!run.Step()) break;
    }
  });
  if (!run.Failure.empty()) throw std::runtime_error(run.Failure);
  PrintFigure("playthrough-speed", Time::RealNow() * 1000 / milliseconds);
}

void MeasureMemory(Effort effort) {
  std::optional<OffscreenDisplay> display;
  const double driver = StartDriver(display);
  PrintFigure("driver-mb", driver);

  TestGame game({.Seed = kSeed, .Newcomer = true});
  // One frame on the full path, whose buffers then stay.
  display->Draw(game.Platform);
  ConfigHolder::Instance->SetGraphicQuality(false);

  Pilot player(Road::TrueEnding, kSeed);
  if (effort == Effort::Brief) PlayRun(game, player, *display, kBriefFrames);
  for (int run = 1; effort == Effort::Full && run <= kRuns; ++run) {
    if (!PlayRun(game, player, *display, kLongestRunFrames)) throw std::runtime_error("a run does not end");
    if (run == kSettledRun) PrintFigure(Concat("peak-mb-after-run ", run), PeakMegabytes() - driver);
  }
  PrintFigure("peak-mb", PeakMegabytes() - driver);
}
