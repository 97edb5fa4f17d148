#include "platform/host/FramePacer.h"

#include <algorithm>
#include <utility>

namespace {

/// How early a frame may run, and by how much it may overrun and still count as exactly one sixtieth, in seconds.
constexpr double kJitter = 0.003;

}  // namespace

std::optional<float> FramePacer::Tick(double now) {
  if (Last && now < Due - kJitter) {
    Waited = true;
    return std::nullopt;
  }
  const double elapsed = Last ? now - *Last : kFrameSeconds;
  const bool onSchedule = Last && now - Due < kFrameSeconds;
  const bool steady = (std::exchange(Waited, false) && onSchedule) || elapsed < kFrameSeconds + kJitter;
  Due = (steady && onSchedule ? Due : now) + kFrameSeconds;
  Last = now;
  return steady ? kFrameSeconds : std::min(static_cast<float>(elapsed), kLongestFrameSeconds);
}
