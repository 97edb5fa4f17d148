/*
 * Runs small scenes written as inline YAML in a sandbox and compares what the engine did with what
 * is expected. Order is read from the step list of the probes, drawing from interpolated
 * transforms, and content from loaded fields or the message of a thrown error. A scene's objects
 * are there only after the first run of its box, so each scene test runs the box before it looks
 * anything up.
 */
#include <gmock/gmock.h>

#include <limits>

#include "platform/render/RenderFrame.h"
#include "platform/scene/Probe.h"
#include "support/Sandbox.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The step list is static and outlives a test, so it is emptied here, before the scene's own first
// steps are written.
struct ProbeBox : Sandbox {
  explicit ProbeBox(const std::string& scene) : Sandbox(scene) {
    Register<Probe>();
    Probe::Take();
  }
};

Ref<Probe> ProbeAt(std::string_view path) { return Scene::Root().Require<Probe>(path); }

// The second EndOfFrame is awaited while a frame is ending, so it must last until the end of the
// next frame: "end" and "next end" fall in different frames.
Routine NoteEveryWait(Probe& probe) {
  co_await NextFrame();
  probe.Note("routine");
  co_await EndOfFrame();
  probe.Note("end");
  co_await EndOfFrame();
  probe.Note("next end");
}

TEST(Frame, RunsItsStepsInOrderAndRemovesTheDestroyedBeforeDrawing) {
  ProbeBox box("{A: {Probe: }, B: {Probe: }}");
  box.Run();
  EXPECT_THAT(Probe::Take(), ElementsAre("A.create", "A.enable", "B.create", "B.enable", "A.first", "B.first",
                                         "A.physics", "B.physics", "A.frame", "B.frame"));

  const Ref<Probe> a = ProbeAt("A");
  a->Start(NoteEveryWait(*a));
  // B is destroyed during A's frame step, before its own turn: it gets no "B.frame", but its
  // disable and destroy wait until the routines have run, just before the draw.
  a->InFrame = [] { Scene::Root().Require("B")->Destroy(); };
  box.Platform.Frame(Clock::kStep, [&] { a->Note("draw"); });
  EXPECT_THAT(Probe::Take(), ElementsAre("A.physics", "B.physics", "A.frame", "A.routine", "B.disable", "B.destroy",
                                         "A.draw", "A.end"));

  // B is gone by now, so the step that looks it up must not run again.
  a->InFrame = nullptr;
  // At scale 0 the physics step drops out, while frame steps and routines go on.
  Time::SetScale(0);
  box.Run();
  EXPECT_THAT(Probe::Take(), ElementsAre("A.frame", "A.next end"));
}

TEST(Frame, WhatIsMadeInAStepGetsNoOtherBeforeItsFirstFrame) {
  ProbeBox box("A: {Probe: }");
  box.AddFile("New", "Probe:");
  box.Run();
  // This runs in both frames below; the lookup by name keeps the second from spawning another.
  ProbeAt("A")->InFrame = [] {
    if (!Scene::FindByName("New")) Scene::Spawn(Resources::Load<Template>("New"));
  };
  // Drops the steps of A's own start, so that the list below covers just the two frames.
  Probe::Take();
  box.Run(2);
  EXPECT_THAT(Probe::Take(), ElementsAre("A.physics", "A.frame", "New.create", "New.enable", "New.first", "A.physics",
                                         "New.physics", "A.frame", "New.frame"));
}

TEST(Frame, SlowMotionDrawsBetweenPhysicsSteps) {
  struct Mover : Component {
    void OnPhysicsStep() override { Self().Move({1, 0}); }
  };
  Sandbox box("A:");
  box.Run();
  const Ref<Object> mover = Scene::Root().Require("A");
  mover->Add<Mover>();
  // At a quarter of the speed, one physics step falls in four frames, and its move of 1 is drawn
  // as four moves of 0.25.
  Time::SetScale(0.25f);
  box.Run(4);
  // The box runs at the end of each round, so the first check sees the four frames above: 0.25,
  // then 0.5, up to 2 in the eighth round.
  for (int frame = 0; frame < 8; ++frame, box.Run()) {
    EXPECT_FLOAT_EQ(mover->DrawnTransform().Origin.X, 0.25f * (frame + 1));
  }
}

TEST(Frame, DrawingShowsWhatMovesOnItsWayFromTheLastFrameButAJumpWhereItLands) {
  struct Walker : Component {
    Vec2 Stride{1, 0};
    void OnFrame() override { Self().Move(Stride); }
  };
  struct Faller : Component {
    void OnPhysicsStep() override { Self().Move({0, -1}); }
  };
  Sandbox box(
      "{Walker: {children: {Hand: {position: [0, 1]}}}, Faller: , Jumper: , Returner: , Snapper: , "
      "Small: {scale: 0.1, children: {Ant: }}}");
  box.Run();
  Object& root = Scene::Root();
  root.Require("Walker")->Add<Walker>();
  root.Require("Faller")->Add<Faller>();
  root.Require("Jumper")->Add<Walker>()->Stride = {0, 3};
  // In its parent's units this stride is 0.3 / 0.1 = 3, as long as the Jumper's, yet it must count
  // as short because the world distance decides.
  root.Require("Small/Ant")->Add<Walker>()->Stride = {0.3f, 0};
  const Ref<Object> returner = root.Require("Returner");
  const Ref<Object> snapper = root.Require("Snapper");
  box.Run(3);
  // Moved while out of use, it must not be drawn gliding from its old place when it returns.
  returner->SetActive(false);
  returner->Move({1, 0});
  returner->SetActive(true);
  snapper->Move({1, 0});
  snapper->Snap();

  RenderFrame picture;
  // Three frames took the Walker to 3 and the one before left it at 2, so a quarter of the way is
  // 2 + 0.25 * 1 = 2.25. The Ant likewise goes from 0.6 to 0.9 and is drawn at 0.675.
  box.Platform.Compose(picture, 0.25f);
  const auto drawn = [&](std::string_view path) { return root.Require(path)->DrawnTransform().Origin; };
  EXPECT_EQ(drawn("Walker"), Vec2(2.25f, 0));
  EXPECT_EQ(drawn("Walker/Hand"), Vec2(2.25f, 1)) << "a child goes with its parent";
  EXPECT_EQ(drawn("Faller"), Vec2(0, -2.25f)) << "physics steps are drawn the same way";
  EXPECT_EQ(drawn("Jumper"), Vec2(0, 9)) << "a move too long for a frame";
  EXPECT_NEAR(drawn("Small/Ant").X, 0.675f, 1e-5f) << "a move that is short in the world";
  EXPECT_EQ(drawn("Returner"), Vec2(1, 0)) << "coming back into use";
  EXPECT_EQ(drawn("Snapper"), Vec2(1, 0));

  root.Require("Walker")->Get<Walker>()->SetEnabled(false);
  box.Run();
  box.Platform.Compose(picture, 0.25f);
  EXPECT_EQ(drawn("Walker"), Vec2(3, 0)) << "it has not moved since the last frame";
}

// A picture works out where a parent is drawn once for all that lies under it, as it composes.
TEST(Frame, APictureSeesAMoveOrASnapMadeWhileItIsComposed) {
  struct Walker : Component {
    void OnFrame() override { Self().Move({1, 0}); }
  };
  Sandbox box("{Walker: {children: {Hand: {position: [0, 1]}}}}");
  box.Run();
  const Ref<Object> walker = Scene::Root().Require("Walker");
  const Ref<Object> hand = Scene::Root().Require("Walker/Hand");
  walker->Add<Walker>();
  box.Run(2);

  Clock& clock = Clock::Current();
  clock.Shown = 0.25f;
  // The calls below share one picture number, so a parent's place worked out for the first of them
  // must not be reused once the parent has moved.
  clock.Picture = std::numeric_limits<uint64_t>::max();
  EXPECT_EQ(hand->DrawnTransform().Origin, Vec2(1.25f, 1));
  // The walker stood at 1 a frame ago and now goes from 2 to 3, so it is drawn at 1 + 0.25 * 2 =
  // 1.5; after the snap, at 3 itself.
  walker->Move({1, 0});
  EXPECT_EQ(hand->DrawnTransform().Origin, Vec2(1.5f, 1)) << "the parent went on";
  walker->Snap();
  EXPECT_EQ(hand->DrawnTransform().Origin, Vec2(3, 1)) << "the parent jumped";
  clock.Picture = 0;
}

TEST(Scene, AStaleHandleTestsFalseAndThrowsEvenWhenItsSlotIsReused) {
  ProbeBox box("A: {children: {B: {Probe: }}}");
  box.Run();
  const Ref<Probe> probe = ProbeAt("A/B");
  Scene::Root().Require("A")->Destroy();
  // Destroying takes effect within the next frame, so the handle still holds here.
  EXPECT_TRUE(probe);
  box.Run();
  // Several new probes are made so that the freed slot can be taken by one of the same type, which
  // the old handle must not mistake for its own.
  for (int i = 0; i < 4; ++i) Scene::Root().AddChild("New")->Add<Probe>();
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Note(""), std::logic_error);
}

TEST(Scene, ACopyKeepsLiveValuesAndRepointsOnlyReferencesIntoItself) {
  ProbeBox box("{Out: {Probe: }, A: {Probe: {Friend: B, Others: [B, /Out]}, children: {B: {Probe: }}}}");
  box.Run();
  const Ref<Object> original = Scene::Root().Require("A");
  // The 7 is set on the live object and stands in no file, so a copy built from the content alone
  // would lack it.
  EXPECT_TRUE(original->Send("Add", 7));
  EXPECT_FALSE(original->Send("Subtract"));

  const Ref<Probe> copy = Scene::Copy(*original, {3, 4}, 90)->Get<Probe>();
  EXPECT_EQ(copy->Number, 7);
  // B lies inside what is copied, so the copy points to its own B; Out lies outside and stays
  // shared.
  EXPECT_EQ(copy->Friend, copy->Require("B"));
  EXPECT_THAT(copy->Others, ElementsAre(copy->Require<Probe>("B"), ProbeAt("Out")));
}

TEST(Scene, AChildLandsExactlyWhereItIsPutAndFollowsItsParent) {
  Sandbox box("A: {position: [0.3, 0.7], angle: 33, scale: 1.7, children: {B: }}");
  box.Run();
  const Ref<Object> child = Scene::Root().Require("A/B");
  child->SetPosition({-2.36f, 0.1f});
  // Compared exactly, though the parent is turned and scaled: a rounding error from going to local
  // values and back would fail here.
  EXPECT_EQ(child->Position(), (Vec2{-2.36f, 0.1f}));
  child->Parent()->Move({1, 0});
  EXPECT_NEAR(child->Position().X, -1.36f, 1e-5f);
  // A change of parent keeps the place and angle in the world: the child had no angle of its own,
  // so the 33 was its parent's.
  child->SetParent(Scene::Root());
  EXPECT_NEAR(child->Position().X, -1.36f, 1e-5f);
  EXPECT_FLOAT_EQ(child->Angle(), 33);
}

TEST(Scene, TagsListOnlyActiveObjectsAndAReloadStartsOver) {
  ProbeBox box("A: {children: {B: {tag: FindObject, Probe: }}}");
  box.Run();
  const Ref<Probe> before = ProbeAt("A/B");
  // The tag is on B, but switching off its parent is enough to take it off the list.
  Scene::Root().Require("A")->SetActive(false);
  EXPECT_TRUE(Scene::Tagged("FindObject").empty());
  Scene::Reload();
  box.Run();
  EXPECT_FALSE(before);
  EXPECT_THAT(Scene::Tagged("FindObject"), ElementsAre(&ProbeAt("A/B")->Self()));
}

TEST(Content, AFileBuildsOnAnotherWithParametersAndRuns) {
  // The range makes three children, with $i as 1 to 3. For Slot3, n becomes 3 and name keeps its
  // default, so Number is 3 and the inner child is called "In_3". Temper is added to the Probe
  // that the base file already has.
  ProbeBox box("Row: {children: {Slot1..3: {base: Slot, with: {n: $i}, Probe: {Temper: Cross}}}}");
  box.AddFile("Slot", "{params: {n: 0, name: In}, Probe: {Number: $n, Tint: ff000080}, children: {$name_$n: }}");
  box.Run();
  const Ref<Probe> last = ProbeAt("Row/Slot3");
  EXPECT_EQ(last->Self().Parent()->ChildCount(), 3);
  EXPECT_EQ(last->Number, 3);
  EXPECT_EQ(last->Temper, Probe::Mood::Cross);
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_EQ(last->Tint, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_TRUE(last->Self().Find("In_3"));
}

TEST(Content, AFaultNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"Prob: {}", "unknown key or component 'Prob'"},
      {"Probe: {Numbr: 1}", "unknown key 'Numbr'"},
      {"Probe: {Number: 1.5}", "expected a whole number"},
      {"Probe: {Number: -1}", "Number is negative"},
      {"Probe: {Temper: Glad}", "'Glad' is none of Calm, Cross"},
      {"Probe: {Tint: ff00f}", "expected a colour"},
      {"Probe: {Friend: Nobody}", "the object 'Bad' has no child 'Nobody'"},
      {"tag: Nothing", "unknown tag 'Nothing'"},
      {"base: Nowhere", "nothing at the path 'Nowhere'"},
      {"base: Bad", "these files build on each other in a circle"},
      {"angle: 1", "'angle' is written twice"},
      {"scale: [1, 2}", ""},
  };
  for (const auto& [line, fault] : cases) {
    ProbeBox box("");
    const auto load = [&box, yaml = Concat("angle: 0\n", line)] {
      box.AddFile("Bad", yaml);
      Resources::Load<Template>("Bad");
    };
    EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(HasSubstr(Concat("Bad.yaml:2: ", fault)))) << line;
  }
}

// Two parts that describe the same names, and a lamp that holds one of them and names one of its own likewise.
struct Wick {
  // Each Light sets a different number, 2 here, 3 in Flint and 5 in the holders, so the value left
  // shows whose method ran.
  int Glow = 1;
  static void Describe(Schema<Wick>& schema) {
    schema.Field("Glow", &Wick::Glow).Method("Light", [](Wick& wick) { wick.Glow = 2; });
  }
};

struct Flint {
  int Glow = 1;
  static void Describe(Schema<Flint>& schema) {
    schema.Field("Glow", &Flint::Glow).Method("Light", [](Flint& flint) { flint.Glow = 3; });
  }
};

struct Lamp {
  Wick Inner;
  int Glow = 0;
  static void Describe(Schema<Lamp>& schema) {
    schema.Include(&Lamp::Inner).Field("Glow", &Lamp::Glow).Method("Light", [](Lamp& lamp) { lamp.Glow = 5; });
  }
};

// Names nothing of its own, so nothing settles which part's Glow and Light are meant, and
// describing it must throw.
struct Tinderbox {
  Wick Slow;
  Flint Quick;
  static void Describe(Schema<Tinderbox>& schema) { schema.Include(&Tinderbox::Slow).Include(&Tinderbox::Quick); }
};

// Lanterns that hold both parts and settle the names themselves, after them or before them.
template <bool OwnFirst>
struct Lantern {
  Wick Slow;
  Flint Quick;
  int Glow = 0;
  static void Describe(Schema<Lantern>& schema) {
    // The outcome must not depend on order: the holder's names win whether they come before the
    // clashing parts or replace them afterwards.
    if (OwnFirst) Own(schema);
    schema.Include(&Lantern::Slow).Include(&Lantern::Quick);
    if (!OwnFirst) Own(schema);
  }
  static void Own(Schema<Lantern>& schema) {
    schema.Field("Glow", &Lantern::Glow).Method("Light", [](Lantern& lantern) { lantern.Glow = 5; });
  }
};

template <class T>
void ExpectItsOwnGlowAndLight() {
  T held;
  const Description& described = DescriptionOf<T>();
  // Comparing addresses tells the holder's Glow from a part's, even where the values are equal.
  EXPECT_EQ(described.FindField("Glow")->Address(&held), &held.Glow);
  static_cast<void>(described.FindMethod("Light")->Invoke(&held, 0));
  EXPECT_EQ(held.Glow, 5);
  // The names of the parts are replaced, not listed beside the holder's: one entry is left of each
  // kind.
  EXPECT_EQ(described.Fields.size(), 1u);
  EXPECT_EQ(described.Methods.size(), 1u);
}

TEST(Schema, AClassWinsOverWhatItHoldsAndTwoHeldPartsMayNotShareAName) {
  ExpectItsOwnGlowAndLight<Lamp>();
  EXPECT_EQ(Lamp{}.Inner.Glow, 1);
  ExpectItsOwnGlowAndLight<Lantern<true>>();
  ExpectItsOwnGlowAndLight<Lantern<false>>();

  EXPECT_THAT([] { DescriptionOf<Tinderbox>(); },
              testing::ThrowsMessage<std::logic_error>(HasSubstr("'Glow', in its Wick and in its Flint")));
}

TEST(Resources, OnlyWhatNobodyHoldsIsReleased) {
  Sandbox box;
  const Asset<ContentNode> held = Resources::Load<ContentNode>("Scene/Main");
  // A weak pointer does not keep its target alive, so after this statement the test itself holds
  // nothing of "Layers".
  const std::weak_ptr<const ContentNode> dropped = Resources::Load<ContentNode>("Layers");
  Resources::ReleaseUnused();
  EXPECT_TRUE(dropped.expired());
  // Equal pointers show that the held asset stayed loaded and was not read anew.
  EXPECT_EQ(Resources::Load<ContentNode>("Scene/Main"), held);
}

}  // namespace
