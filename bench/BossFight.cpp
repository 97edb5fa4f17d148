#include <numeric>

#include "Benchmarks.h"
#include "Instruments.h"
#include "enemies/EnemyBase.h"
#include "platform/host/OffscreenDisplay.h"
#include "play/Pilot.h"
#include "support/BossArena.h"

namespace {

/// Long enough for a phase to go through its patterns.
constexpr int kFramesSurveyed = 60 * 60;
constexpr int kFramesMeasured = 10 * 60;
constexpr int kBriefFrames = 3;

/// Drawn before the clock starts, so that the shaders are compiled and the pictures loaded.
constexpr int kWarmUpFrames = 60;

/// Some frames of a boss's phase.
struct Stretch {
  int Area = 1;
  int Phase = 1;
  int FirstFrame = 0;
  int Frames = kBriefFrames;
  double MeanSprites = 0;
};

/// The coded player against a boss that stays in one phase. It goes the same way every time.
class PhaseFight : public BossArena {
 public:
  RenderFrame Picture;

  PhaseFight(int area, int phase) : BossArena(area, Visit::Floor) {
    while (PatternsChosen() == 0) {
      Steer();
      Run();
    }
    while (Boss->NowPhase < phase) BreakGauge();
  }

  bool IsLastPhase() const { return Boss->BossLifeGage == 0; }

  /// What the player does before a frame, which is none of the game's work.
  void Steer() {
    Boss->EnemyLife = Boss->EnemyLifeMax;
    Player.Step();
  }

  /// All of a frame that comes before the driver.
  void Play() {
    Platform.Frame(Clock::kStep, [this] { Composing = MillisecondsOf([this] { Platform.Compose(Picture); }); });
  }

  /// Composes a refresh halfway to the last frame, as a display faster than sixty hertz shows, and returns its
  /// milliseconds.
  double ComposeBetween() {
    return MillisecondsOf([this] { Platform.Compose(Picture, 0.5f); });
  }

  /// The milliseconds that the last frame took to compose its picture.
  double Composing = 0;

  int SpritesInView() const {
    size_t sprites = 0;
    sprites += Picture.World.Quads().size();
    return static_cast<int>(sprites);
  }

 private:
  Pilot Player{Road::TrueEnding, 1};
};

Stretch BusiestStretchOf(PhaseFight& fight, int area, int phase) {
  std::vector<int> sprites;
  Stretch busiest;
  for (int frame = 0; frame < kFramesSurveyed; ++frame) {
    fight.Steer();
    fight.Play();
    sprites.push_back(fight.SpritesInView());
    if (std::ssize(sprites) < kFramesMeasured) continue;
    const double mean = std::accumulate(sprites.end() - kFramesMeasured, sprites.end(), 0.0) / kFramesMeasured;
    if (mean > busiest.MeanSprites) busiest = {area, phase, frame + 1 - kFramesMeasured, kFramesMeasured, mean};
  }
  return busiest;
}

/// Plays every phase of every boss, for the ten seconds with the most sprites in view.
Stretch FindBusiestStretch() {
  Stretch busiest;
  for (int area = 1; area <= MainManager::kLastArea; ++area) {
    for (int phase = 1;; ++phase) {
      PhaseFight fight(area, phase);
      const Stretch stretch = BusiestStretchOf(fight, area, phase);
      if (stretch.MeanSprites > busiest.MeanSprites) busiest = stretch;
      if (fight.IsLastPhase()) break;
    }
  }
  return busiest;
}

struct FrameCosts {
  std::vector<double> LogicMilliseconds;

  /// For each sprite in view.
  std::vector<double> ComposingNanoseconds;
  std::vector<double> BetweenNanoseconds;
  std::vector<double> WholeMilliseconds;
  uint64_t Allocations = 0;
  int MostDrawCalls = 0;
};

FrameCosts Replay(const Stretch& stretch, bool fullQuality) {
  PhaseFight fight(stretch.Area, stretch.Phase);
  ConfigHolder::Instance->SetGraphicQuality(fullQuality);
  OffscreenDisplay display(Screens::kReference);
  FrameCosts costs;
  for (int frame = -stretch.FirstFrame; frame < stretch.Frames; ++frame) {
    fight.Steer();
    const uint64_t allocationsBefore = AllocationCount();
    const double logic = MillisecondsOf([&] { fight.Play(); });
    const uint64_t allocations = AllocationCount() - allocationsBefore;
    if (frame < -kWarmUpFrames) continue;
    const double drawing = MillisecondsOf([&] { display.Draw(fight.Picture); });
    if (frame < 0) continue;
    const double sprites = std::max(1, fight.SpritesInView());
    costs.ComposingNanoseconds.push_back(fight.Composing * 1e6 / sprites);
    costs.BetweenNanoseconds.push_back(fight.ComposeBetween() * 1e6 / sprites);
    costs.LogicMilliseconds.push_back(logic);
    costs.WholeMilliseconds.push_back(logic + drawing);
    costs.Allocations += allocations;
    costs.MostDrawCalls = std::max(costs.MostDrawCalls, display.DrawCalls());
  }
  return costs;
}

}  // namespace

void MeasureBossFight(Effort effort) {
  const Stretch stretch = effort == Effort::Full ? FindBusiestStretch() : Stretch();
  PrintFigure("busiest-boss", stretch.Area);
  PrintFigure("busiest-phase", stretch.Phase);
  PrintFigure("sprites-in-view", stretch.MeanSprites);

  const FrameCosts full = Replay(stretch, true);
  PrintFigure("draw-calls", full.MostDrawCalls);
  PrintFigure("allocations-per-frame", static_cast<double>(full.Allocations) / stretch.Frames, 2);
  PrintFigure("logic-share", Median(full.LogicMilliseconds) / 1000 / Clock::kStep, 3);
  PrintFigure("compose-ns-per-sprite", Median(full.ComposingNanoseconds));
  PrintFigure("between-ns-per-sprite", Median(full.BetweenNanoseconds));
  PrintFigure("frame-ms-full", Median(full.WholeMilliseconds), 1);
  PrintFigure("frame-ms-light", Median(Replay(stretch, false).WholeMilliseconds), 1);
}
