#include <gtest/gtest.h>

#include "play/Finger.h"
#include "play/monkey/Outing.h"
#include "support/Windows.h"

namespace {

/// One in three seeds plays the develop build, as `Outing` rolls them.
constexpr uint64_t kDevelopSeed = 1;

/// A finger that comes down as another lifts waits a frame, so a monkey's last tap can reach the game after its fit.
TEST(Outing, TheMonkeysLastTapLandsBeforeTheRecoveryLooksAtTheScreen) {
  Outing outing(kDevelopSeed);
  ASSERT_EQ(MainManager::Instance->buildmode, MainManager::BuildMode::Develop);
  Finger resting(2);
  resting.Press(TestGame::Field());
  resting.Lift();
  Finger tapping(1);
  tapping.Press(TestGame::MiddleOf(Windows::kDeveloperButton));
  tapping.Lift();
  for (Finger* finger : {&resting, &resting, &tapping, &tapping}) finger->Step();

  outing.Recover();
  EXPECT_FALSE(Windows::IsShown(Windows::kDeveloperPanel));
}

}  // namespace
