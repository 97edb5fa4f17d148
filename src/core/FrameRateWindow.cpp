/*
 * Counts calls against real time and starts a new count once half a second has passed.
 */
#include "core/FrameRateWindow.h"

#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"

namespace {

constexpr float kWindowSeconds = 0.5f;
constexpr float kLowestBelieved = 6;

}  // namespace

int FrameRateWindow::Measure() {
  ++FrameCount;
  const double time = Time::RealNow() - PrevTime;
  if (Time::HasElapsed(time, kWindowSeconds)) {
    FrameCount = 0;
    PrevTime = Time::RealNow();
  }
  const auto rate = static_cast<float>(FrameCount / time);
  // Twenty frames in 0.4 s give 50; 59.2 is not below 59 and gives 60.
  return rate >= kLowestBelieved && rate < kFullRate - 1 ? FloorToInt(rate) : kFullRate;
}
