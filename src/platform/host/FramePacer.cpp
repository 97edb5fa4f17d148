#include "platform/host/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// A frame's length as the pacer keeps time, which is finer than `kFrameSeconds`.
constexpr double kFrame = 1.0 / 60;

/// How far the moment shown may pass a frame's end and still count as on time, in seconds. A display a little slower
/// than sixty then shows every frame, and the game runs that much slower, rather than leave one out now and then.
constexpr double kJitter = 0.003;

/// How early a host that shows only frames may run one, in seconds.
constexpr double kEarliest = 0.003;

/// Where each refresh is drawn, how far the moment shown may pass the last frame before the next is run. It only
/// absorbs rounding: past the last frame, the moment drawn would stand still.
constexpr double kRounding = 1e-6;

// The display's clock follows the refreshes as they are reported, which a browser rounds to as much as a
// millisecond and a desktop takes when the picture has been handed over. Each report moves it by a share of how far
// off it was: at first by much, as a line is fitted to the few seen, and at last by these.
constexpr double kLeastPhaseGain = 0.1;
constexpr double kLeastPeriodGain = 0.005;

/// A report further than this share of a refresh, or than the rounding, from when one was due means that the display
/// changed its pace.
constexpr double kFarthestOff = 0.3;
constexpr double kFarthestRounding = 0.002;

/// More refreshes skipped at once than this are a stall, after which the clock starts afresh.
constexpr double kMostSkipped = 4;

}  // namespace

std::optional<FramePacer::Refresh> FramePacer::Tick(double now) {
  if (!Started) {
    Started = true;
    Resumed = false;
    Measured = Even = now;
    Period.reset();
    Behind = 0;
    return Refresh{kFrameSeconds, 1};
  }
  if (Refreshes && now - Measured < 1 / kFastestRefreshes) return std::nullopt;
  const double step = Advance(now);
  // After a hold the game goes on as if no more than a refresh had passed.
  Behind += std::exchange(Resumed, false) ? std::min(step, Refreshes && Period ? *Period : kFrame) : step;

  // Where each refresh is drawn, a frame runs as soon as the moment shown has passed the last one, and the refresh
  // shows the scene on its way to it. Otherwise a frame runs when it is due, and is shown as it stands.
  if (!Refreshes && Behind < kFrame - kEarliest) return std::nullopt;
  if (Behind < kRounding) return Refresh{std::nullopt, ShownAt(Behind)};
  float seconds = kFrameSeconds;
  Behind -= kFrame;
  if (Behind > kJitter) {
    // The display skipped refreshes, or the game could not keep up: one longer frame catches up at once.
    seconds = static_cast<float>(std::min(kFrame + Behind, double{kLongestFrameSeconds}));
    Behind = 0;
  }
  Behind = std::min(Behind, 0.0);
  return Refresh{seconds, Refreshes ? ShownAt(Behind) : 1};
}

float FramePacer::ShownAt(double behind) { return static_cast<float>(std::clamp(1 + behind / kFrame, 0.0, 1.0)); }

double FramePacer::Advance(double now) {
  const double elapsed = std::max(now - Measured, 0.0);
  const double before = Even;
  Measured = now;
  const double count = Refreshes && Period ? std::round(elapsed / *Period) : 0;
  const double off = count > 0 ? now - (Even + count * *Period) : 0;
  if (count >= 1 && count <= kMostSkipped && std::abs(off) <= std::max(kFarthestOff * *Period, kFarthestRounding)) {
    const double seen = ++Followed;
    Even += count * *Period + std::max(2 * (2 * seen - 1) / (seen * (seen + 1)), kLeastPhaseGain) * off;
    *Period += std::max(6 / (seen * (seen + 1)), kLeastPeriodGain) * off / count;
  } else {
    if (elapsed > 0 && elapsed < kLongestFrameSeconds) Period = elapsed;
    Even = now;
    Followed = 1;
  }
  return std::max(Even - before, 0.0);
}
