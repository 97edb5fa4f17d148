/*
 * With Shown at 0.25, 4 drawn in one frame and 8 in the next give 4 + 0.25 * 4 = 5; a first,
 * snapped or skipped frame gives the value as passed.
 */
#include <gtest/gtest.h>

#include "platform/scene/FrameHistory.h"
#include "support/Sandbox.h"

namespace {

TEST(FrameHistory, DrawsAValueBetweenWhatTheLastTwoFramesLeftOnlyWhenBothWereDrawn) {
  Sandbox box;
  box.Run();
  FrameHistory<float> zoom;
  Clock::Current().Shown = 0.25f;
  EXPECT_EQ(zoom.Drawn(4), 4) << "nothing is known of the frame before";
  box.Run();
  EXPECT_EQ(zoom.Drawn(8), 5);
  EXPECT_EQ(zoom.Drawn(8), 5) << "a second refresh of the same frame";
  EXPECT_EQ(zoom.Drawn(8, true), 8) << "snapped";
  box.Run(2);
  EXPECT_EQ(zoom.Drawn(12), 12) << "a frame went by undrawn";
  box.Run();
  Clock::Current().Shown = 1;
  EXPECT_EQ(zoom.Drawn(16), 16);
}

}  // namespace
