#include <gtest/gtest.h>

#include "platform/routines/OnFault.h"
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

Routine Owing(Routine inner, bool& undone) {
  const OnFault undo([&undone] { undone = true; });
  co_await std::move(inner);
}

Routine ThrowAtOnce() {
  throw std::runtime_error("at once");
  co_return;
}

/// Faults, and its fallback starts `next`.
Routine HandOnAfterAFault(Probe& host, std::function<Routine()> next) {
  const OnFault handOn([&host, next] { host.Start(next()); });
  co_await NextFrame();
  throw std::runtime_error("the first fault");
}

/// A routine that a fallback starts runs first as the fault before it unwinds; a fault of its own, then or later,
/// still runs its own fallback, and only a fault does.
TEST(Faults, ARoutineThatAFallbackStartsUndoesWhatItOwesWhenAFaultOfItsOwnEndsIt) {
  struct Case {
    std::string_view Name;
    std::function<Routine(bool& done)> Inner;
    bool Undone;
  };
  const Case cases[] = {
      {"fails in its first step", [](bool&) { return ThrowAtOnce(); }, true},
      {"fails a frame later", [](bool&) { return Throw(); }, true},
      {"fails deep in what it awaits", [](bool&) { return Nest(2, Throw()); }, true},
      {"ends well", [](bool& done) { return Finish(NextFrame(), done); }, false},
      {"is stopped", [](bool& done) { return Finish(WaitSeconds(60), done); }, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.Name);
    Sandbox box("A: {Probe: }", {.ContainFaults = true});
    box.Register<Probe>();
    box.Run();
    Probe& host = *Scene::Root().Require<Probe>("A");
    bool undone = false;
    bool done = false;
    host.Start(HandOnAfterAFault(host, [&] { return Owing(row.Inner(done), undone); }));
    box.Run(5);
    host.StopAllRoutines();
    box.Run();
    EXPECT_EQ(undone, row.Undone);
    EXPECT_EQ(done, row.Name == "ends well");
  }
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

/// Makes one fault, at the place of the kind that it aims at, after passing that many of the sites in it.
class Saboteur : public FaultMaker {
 public:
  Saboteur(FaultPlace::Kind aim, int sites) : Aim(aim), Sites(sites) { Faults::Current().SetMaker(this); }
  ~Saboteur() override { Faults::Current().SetMaker(nullptr); }

  std::optional<int> Pick(const FaultPlace& place) override {
    if (place.What != Aim || Picked) return std::nullopt;
    Picked = true;
    return Sites;
  }
  bool Spares(const FaultPlace&) const override { return false; }
  void Missed() override { ++Misses; }
  std::string Made() override { return "made on purpose"; }

  int Misses = 0;

 private:
  FaultPlace::Kind Aim;
  int Sites;
  bool Picked = false;
};

/// Each frame: a wait, and then a use of a reference, which are the places where a fault may be made.
Routine Walk(Ref<Object> path, int& steps, bool& undone) {
  const OnFault undo([&undone] { undone = true; });
  for (;;) {
    co_await NextFrame();
    static_cast<void>(path->Name);
    ++steps;
  }
}

/// A made fault is thrown at the site that its maker picked, as a bug's would be there, and is contained as one; a
/// place that ends before that site is reported missed, and goes on.
TEST(Faults, AMadeFaultComesAtThePickedSiteOfThePickedPlace) {
  const struct {
    int Sites;
    int Steps;
    bool Fails;
  } cases[] = {{0, 0, true}, {1, 0, true}, {2, 3, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Sites);
    FaultLog log;
    Sandbox box("A: {Probe: }", {.Listener = &log, .ContainFaults = true});
    box.Register<Probe>();
    box.Run();
    Probe& host = *Scene::Root().Require<Probe>("A");
    int steps = 0;
    bool undone = false;
    host.Start(Walk(host.Self(), steps, undone));
    const Saboteur saboteur(FaultPlace::Kind::Resumption, row.Sites);
    box.Run(3);
    EXPECT_EQ(steps, row.Steps);
    EXPECT_EQ(undone, row.Fails);
    EXPECT_EQ(saboteur.Misses, row.Fails ? 0 : 1);
    EXPECT_EQ(log.Lines, row.Fails ? std::vector<std::string>{"fault in A (Probe, a routine), which ended there: "
                                                              "made on purpose"}
                                   : std::vector<std::string>{});
  }
}

/// Faults, and its fallback uses a reference before it notes that it has undone.
Routine FaultAndUndo(Ref<Object> path, bool& undone) {
  const OnFault undo([path, &undone] {
    static_cast<void>(path->Name);
    undone = true;
  });
  co_await NextFrame();
  throw std::runtime_error("the first fault");
}

/// A fault made while a fallback undoes what a routine left ends the fallback, and is written with what it says.
TEST(Faults, AFaultMadeInAFallbackEndsItAndIsWrittenWithWhatItSays) {
  FaultLog log;
  Sandbox box("A: {Probe: }", {.Listener = &log, .ContainFaults = true});
  box.Register<Probe>();
  box.Run();
  Probe& host = *Scene::Root().Require<Probe>("A");
  bool undone = false;
  host.Start(FaultAndUndo(host.Self(), undone));
  const Saboteur saboteur(FaultPlace::Kind::Fallback, 0);
  box.Run(2);
  EXPECT_FALSE(undone);
  EXPECT_EQ(log.Lines, (std::vector<std::string>{"a second fault, while undoing what a routine left: made on purpose",
                                                 "fault in A (Probe, a routine), which ended there: the first fault"}));
}

Routine StopAndFault(Probe& host) {
  co_await NextFrame();
  host.StopAllRoutines();
  throw std::runtime_error("after it stopped itself");
}

/// A routine that stops itself and then faults before its next wait is still written down under its owner.
TEST(Faults, ARoutineThatStopsItselfAndThenFaultsIsWrittenDownUnderItsOwner) {
  FaultLog log;
  Sandbox box("A: {Probe: }", {.Listener = &log, .ContainFaults = true});
  box.Register<Probe>();
  box.Run();
  Probe& host = *Scene::Root().Require<Probe>("A");
  host.Start(StopAndFault(host));
  box.Run(2);
  EXPECT_EQ(log.Lines,
            std::vector<std::string>{"fault in A (Probe, a routine), which ended there: after it stopped itself"});
}

}  // namespace
