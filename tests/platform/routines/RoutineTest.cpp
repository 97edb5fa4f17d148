#include <gtest/gtest.h>

#include "platform/scene/Probe.h"
#include "support/Sandbox.h"

namespace {

class RoutineTest : public testing::Test {
 protected:
  RoutineTest() {
    Box.Register<Probe>();
    Box.Run();
    Host = Scene::Root().Require<Probe>("A");
  }

  Sandbox Box{"A: {Probe: }"};
  Ref<Probe> Host;
};

Routine Finish(Wait wait, bool& done) {
  co_await wait;
  done = true;
}

Routine Nest(int depth, Routine innermost) {
  if (depth == 0) {
    co_await std::move(innermost);
  } else {
    co_await Nest(depth - 1, std::move(innermost));
  }
}

Routine Interrupt(Probe& host, void (*interruption)(Probe&), int& progress) {
  co_await NextFrame();
  interruption(host);
  progress = 1;
  co_await NextFrame();
  progress = 2;
}

Routine Throw() {
  co_await NextFrame();
  throw std::runtime_error("from a routine");
}

TEST_F(RoutineTest, ATimedWaitLastsTheSameFramesHoursIntoAGame) {
  for (const double hours : {0, 9}) {
    Clock::Current().Now += hours * 3600;
    for (const auto& [seconds, frames] : {std::pair{0.0f, 1}, {0.05f, 3}, {0.1f, 6}, {0.12f, 8}, {10.0f, 600}}) {
      bool done = false;
      Host->Start(Nest(3, Finish(WaitSeconds(seconds), done)));
      Box.Run(frames - 1);
      EXPECT_FALSE(done) << seconds;
      Box.Run();
      ASSERT_TRUE(done) << seconds;
    }
  }
}

TEST_F(RoutineTest, OnlyRealTimePassesWhileTheGameIsStopped) {
  bool game = false;
  bool real = false;
  Time::SetScale(0);
  Host->Start(Finish(WaitSeconds(0.1f), game));
  Host->Start(Finish(WaitRealSeconds(0.1f), real));
  Box.Run(60);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
}

TEST_F(RoutineTest, OneThatEndsItselfRunsOnOnlyToItsNextWait) {
  for (void (*interruption)(Probe&) :
       {+[](Probe& host) { host.StopAllRoutines(); }, +[](Probe& host) { host.Self().SetActive(false); },
        +[](Probe& host) { host.Self().Destroy(); }}) {
    int progress = 0;
    Host->Self().SetActive(true);
    Host->Start(Nest(2, Interrupt(*Host, interruption, progress)));
    Box.Run(3);
    EXPECT_EQ(progress, 1);
  }
}

TEST_F(RoutineTest, StoppingByNameLeavesTheOthers) {
  Host->Call("Count");
  Host->Start(Host->Count());
  Box.Run(2);
  Host->Stop("Count");
  Box.Run(2);
  EXPECT_EQ(Host->Number, 6);
}

TEST_F(RoutineTest, AFailureReachesTheHost) {
  Host->Start(Nest(1, Throw()));
  EXPECT_THROW(Box.Run(), std::runtime_error);
}

}  // namespace
