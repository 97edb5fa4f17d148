/*
 * Points SDL at a sound device that does not exist and checks that opening the speaker prints
 * nothing, yet leaves stderr working for later messages.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/Mixer.h"
#include "platform/host/Speaker.h"
#include "support/Sandbox.h"

namespace {

TEST(Speaker, SaysNothingOfAMissingDevice) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "missing", 1);
  const Sandbox sandbox;
  testing::internal::CaptureStderr();
  const Speaker speaker(Mixer::Current());
  std::fputs("heard again", stderr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "heard again");
}

}  // namespace
