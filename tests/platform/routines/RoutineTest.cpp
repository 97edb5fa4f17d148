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

/// Hears the faults that the engine writes down.
struct FaultLog : LogListener {
  std::vector<std::string> Lines;

  void OnLine(std::string_view line, bool isFault) override {
    if (isFault) Lines.emplace_back(line);
  }
};

/// Notes whether a fault unwound the routine that holds it.
struct Undo {
  bool& Undone;
  int Before = std::uncaught_exceptions();

  ~Undo() { Undone = std::uncaught_exceptions() > Before; }
};

Routine HoldWhile(Routine inner, bool& undone) {
  const Undo undo{undone};
  co_await std::move(inner);
}

TEST(Faults, AContainedFaultEndsItsStepOrRoutineAloneAndIsWrittenOnce) {
  FaultLog log;
  Sandbox box("A: {Probe: }\nB: {Probe: }", {.Listener = &log, .ContainFaults = true});
  box.Register<Probe>();
  box.Run();
  Probe& probe = *Scene::Root().Require<Probe>("A");
  probe.InFrame = [] { static_cast<void>(Ref<Object>()->Name); };
  bool undone = false;
  probe.Start(HoldWhile(Nest(1, Throw()), undone));
  Probe::Take();

  box.Run(3);
  const std::vector<std::string> eachFrame{"A.physics", "B.physics", "A.frame", "B.frame"};
  std::vector<std::string> steps;
  for (int frame = 0; frame < 3; ++frame) steps.insert(steps.end(), eachFrame.begin(), eachFrame.end());
  EXPECT_EQ(Probe::Take(), steps);
  EXPECT_TRUE(undone);
  EXPECT_EQ(log.Lines, (std::vector<std::string>{
                           "fault in A (Probe, frame step), which ended there: an empty or stale reference was used",
                           "fault in A (Probe, a routine), which ended there: from a routine"}));
}

/// Breaks as it is made.
class Brittle : public Component {
 public:
  static void Describe(Schema<Brittle>&) {}

 private:
  void OnCreate() override { throw std::runtime_error("it broke"); }
};

TEST(Faults, AContainedFaultAsTheSceneLoadsEndsOnlyThatCreation) {
  FaultLog log;
  Sandbox box("A: {Brittle: , Probe: }\nB: {Probe: }", {.Listener = &log, .ContainFaults = true});
  box.Register<Brittle, Probe>();
  Probe::Take();
  box.Run();
  EXPECT_EQ(Probe::Take(), (std::vector<std::string>{"A.create", "A.enable", "B.create", "B.enable", "A.first",
                                                     "B.first", "A.physics", "B.physics", "A.frame", "B.frame"}));
  EXPECT_EQ(log.Lines, std::vector<std::string>{"fault in A (Brittle, creation), which ended there: it broke"});
}

}  // namespace
