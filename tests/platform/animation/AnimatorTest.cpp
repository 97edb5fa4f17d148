/*
 * Plays animation states on a small test component and checks pictures, blended and stepped
 * values, events, real time and the faults of broken content. Each test starts in the looping
 * state of the scene below, after one frame has run. Times are checked by counting frames at 60 a
 * second, so the expected numbers follow from the keys and rates in the scene text.
 */
#include <gmock/gmock.h>

#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "support/Sandbox.h"

namespace {

// Gives the tracks fields to write and the events methods to call, and counts the calls in Rings.
struct Lamp : Component {
  float Glow = 0;
  bool Lit = false;
  Asset<Sprite> Picture;
  std::string Label;
  int Rings = 0;

  static void Describe(Schema<Lamp>& schema) {
    schema.Field("Glow", &Lamp::Glow)
        .Field("Lit", &Lamp::Lit)
        .Field("Picture", &Lamp::Picture)
        .Field("Label", &Lamp::Label)
        .Method("Ring", [](Lamp& lamp) { ++lamp.Rings; })
        .Method("Hide", [](Lamp& lamp) { lamp.Self().SetActive(false); });
  }
};

// Blink shows 6 pictures at 20 a second, so one round takes 0.3 s or 18 frames, and rings once as
// it begins.
constexpr const char* kScene = R"(
Window:
  Lamp: {}
  Animator:
    Initial: Blink
    States:
      Blink:
        Frames: Sprite/Character/Archer/Idle
        Rate: 20
        Loop: true
        Tracks: [{Path: Panel, Frames: Sprite/Character/Zeza/Idle}]
        Events: [[0, Ring]]
      Open:
        Tracks:
          - {Field: Lamp.Glow, Keys: [[0, 2], [0.5, 4]]}
          - {Field: Lamp.Lit, Keys: [[0.3, true]]}
          - {Path: Panel, Field: Scale, Keys: [[0.1, 0], [0.5, 1, OutBack]]}
        Events: [[0.5, Ring]]
      Close: {Events: [[0.1, Hide], [0.1, Ring]]}
  children: {Panel: {Lamp: {}}}
)";

class AnimatorTest : public testing::Test {
 protected:
  void SetUp() override {
    // Comes before the first frame, as the scene uses this component by name.
    Box.Register<Lamp>();
    Box.Run();
    Window = Scene::Root().Require("Window");
    Anim = Window->Get<Animator>();
    Light = Window->Get<Lamp>();
  }

  Sandbox Box{kScene};
  Ref<Object> Window;
  Ref<Animator> Anim;
  Ref<Lamp> Light;
};

TEST_F(AnimatorTest, FramesLoopAndPlayingTheCurrentStateDoesNotRestartIt) {
  for (int frame = 1; frame < 60; ++frame) {
    // A picture lasts 3 frames: at frame 20 it is 20 / 3 % 6 = 0, so the second round has begun
    // and the lamp has rung twice.
    EXPECT_EQ(Light->Picture->Name, Concat("Idle_", frame / 3 % 6)) << frame;
    EXPECT_EQ(Window->Require<Lamp>("Panel")->Picture,
              Resources::Load<Sprite>(Concat("Sprite/Character/Zeza/Idle_", frame / 3 % 6)))
        << frame;
    EXPECT_EQ(Light->Rings, 1 + frame / 18) << frame;
    Anim->Play("Blink");
    Box.Run();
  }
  Anim->Restart("Blink");
  EXPECT_EQ(Light->Picture->Name, "Idle_0");
}

TEST_F(AnimatorTest, TracksBlendOrStepAndLetGoAtTheEnd) {
  Anim->Play("Open");
  EXPECT_EQ(Light->Glow, 2);
  EXPECT_EQ(Window->Find("Panel")->Scale(), Vec2{});
  // After 0.25 s the glow is halfway from 2 to 4.
  Box.Run(15);
  EXPECT_NEAR(Light->Glow, 3, 1e-4f);
  // Frame 17 is still short of the key at 0.3 s, and frame 18 reaches it.
  Box.Run(2);
  EXPECT_FALSE(Light->Lit);
  Box.Run();
  EXPECT_TRUE(Light->Lit);
  // OutBack shoots past its end value before it settles on 1.
  Box.Run(3);
  EXPECT_GT(Window->Find("Panel")->Scale().X, 1);
  Box.Run(9);
  EXPECT_EQ(Light->Glow, 4);
  EXPECT_EQ(Light->Rings, 2);

  // The state is over, so a value set from outside must stay.
  Light->Glow = 9;
  Box.Run(60);
  EXPECT_EQ(Light->Glow, 9);
  EXPECT_EQ(Light->Rings, 2);
}

TEST_F(AnimatorTest, OnlyRealTimeGoesOnWhileTheGameIsStoppedAndACopyMovesItsOwnParts) {
  const Ref<Object> copy = Scene::Copy(*Window, {});
  copy->Get<Animator>()->RealTime = true;
  copy->Get<Animator>()->Speed = 2;
  Time::SetScale(0);
  Anim->Play("Open");
  copy->Get<Animator>()->Play("Open");
  // The copy runs at twice the speed, so 0.25 s of real time take it to the end at 0.5 s.
  Box.Run(15);
  EXPECT_EQ(Window->Find("Panel")->Scale().X, 0);
  EXPECT_EQ(copy->Find("Panel")->Scale().X, 1);
}

TEST_F(AnimatorTest, AnEventMayHideItsObjectWhichThenStartsAfresh) {
  Anim->Play("Close");
  Box.Run(10);
  EXPECT_FALSE(Window->IsActive());
  // The one ring is from Blink. Hide comes first at 0.1 s, and the Ring after it no longer
  // arrives.
  EXPECT_EQ(Light->Rings, 1);

  Window->SetActive(true);
  Box.Run(3);
  EXPECT_EQ(Light->Picture->Name, "Idle_1");
}

TEST_F(AnimatorTest, AFaultInAStateNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{Lop: true}", "unknown key 'Lop'"},
      {"{Loop: true}", "needs a length"},
      {"{Frames: Sprite/Nothing}", "Sprite/Nothing"},
      {"{Events: [[0, Rang]]}", "nothing receives 'Rang'"},
      {"{Tracks: [{Path: Door, Field: Angle, Keys: [[0, 1]]}]}", "Door"},
      {"{Tracks: [{Field: Lamp.Heat, Keys: [[0, 1]]}]}", "no field 'Lamp.Heat'"},
      {"{Tracks: [{Field: Lamp.Label, Keys: [[0, a]]}]}", "cannot be animated"},
      {"{Tracks: [{Field: Active, Keys: [[0, 1]]}]}", "true or false"},
      {"{Tracks: [{Field: Angle, Keys: [[1, 1], [0, 2]]}]}", "order of time"},
      {"{Tracks: [{Frames: Sprite/Character/Zeza/Idle, Rate: 4}]}", "unknown key 'Rate'"},
  };
  int count = 0;
  for (const auto& [state, fault] : cases) {
    const std::string path = Concat("Broken", ++count);
    // A new path for each case keeps them apart. The state stands on the fourth line of its file,
    // hence the ":4: " below.
    Sandbox::AddFile(path, Concat("Lamp: {}\nAnimator:\n  States:\n    Open: ", state));
    EXPECT_THAT([&] { Resources::Load<Template>(path); },
                testing::ThrowsMessage<ContentError>(AllOf(testing::HasSubstr(":4: "), testing::HasSubstr(fault))));
  }
}

}  // namespace
