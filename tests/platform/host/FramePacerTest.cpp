#include <gmock/gmock.h>

#include "platform/host/FramePacer.h"

namespace {

using testing::Each;

/// The frames of ten seconds on a display that offers a moment `rate` times a second, each a little early or late.
std::vector<float> FramesAt(double rate) {
  FramePacer pacer;
  std::vector<float> frames;
  for (int moment = 0; moment < 10 * rate; ++moment) {
    if (const auto seconds = pacer.Tick(moment / rate + (moment % 3) * 0.0004)) frames.push_back(*seconds);
  }
  return frames;
}

TEST(FramePacer, RunsSixtyEvenFramesASecondOnAnyFastDisplay) {
  for (double rate : {59.94, 60.0, 75.0, 90.0, 120.0, 144.0, 1000.0}) {
    SCOPED_TRACE(rate);
    const std::vector<float> frames = FramesAt(rate);
    EXPECT_NEAR(frames.size(), 600, 2);
    EXPECT_THAT(frames, Each(FramePacer::kFrameSeconds));
  }
}

TEST(FramePacer, ReportsTheTrueLengthOfSlowFrames) {
  const std::vector<float> frames = FramesAt(40);
  EXPECT_THAT(std::vector(frames.begin() + 1, frames.end()), Each(testing::FloatNear(1.0f / 40, 0.001f)));
}

TEST(FramePacer, CapsAStallAndNeverHurriesToCatchUp) {
  FramePacer pacer;
  pacer.Tick(0);
  EXPECT_EQ(pacer.Tick(0.001), std::nullopt);
  EXPECT_EQ(pacer.Tick(5), FramePacer::kLongestFrameSeconds);
  EXPECT_EQ(pacer.Tick(5.001), std::nullopt);
  pacer.Restart();
  EXPECT_EQ(pacer.Tick(60), FramePacer::kFrameSeconds);
}

}  // namespace
