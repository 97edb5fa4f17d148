/*
 * Sends finger events between frames and reads back, one letter a frame, what the game sees of the
 * pointer.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace {

/// One letter for the pointer in each of the next frames: Pressed, Held, Released, or a dot.
std::string Watch(InputState& input, int frames) {
  std::string seen;
  for (int i = 0; i < frames; ++i) {
    input.BeginFrame();
    seen += Input::Pressed() ? 'P' : Input::Released() ? 'R' : Input::Held() ? 'H' : '.';
  }
  return seen;
}

TEST(Input, TapsFasterThanFramesAreEachSeenOnAScreen720Wide) {
  InputState input({1080, 2340});
  for (int tap = 0; tap < 2; ++tap) {
    input.FingerDown(0, {0.5f, 1});
    input.FingerUp(0, {0.5f, 1});
  }
  // Both taps arrive before the first frame, so their four changes must be queued and handed out
  // one a frame.
  EXPECT_EQ(Watch(input, 5), "PRPR.");
  // The 1080 x 2340 screen is scaled to 720 x 1560, and half of 720 is 360.
  EXPECT_EQ(Input::PointerPosition(), (Vec2{360, 1560}));
}

TEST(Input, ASecondFingerNeverTakesThePointerAndLosingFocusReleasesIt) {
  for (const bool multiTouch : {true, false}) {
    InputState input({720, 1280});
    Input::SetMultiTouch(multiTouch);
    input.FingerDown(0, {0, 0});
    input.FingerDown(1, {1, 1});
    EXPECT_EQ(Watch(input, 2), "PH");
    EXPECT_EQ(Input::Touches().size(), multiTouch ? 2 : 1);
    input.FingerUp(1, {1, 1});
    EXPECT_EQ(Watch(input, 1), "H");
    input.LoseFocus();
    // The finger that lifts after the focus went must not cause a second release.
    input.FingerUp(0, {0, 0});
    EXPECT_EQ(Watch(input, 2), "R.");
  }
}

}  // namespace
