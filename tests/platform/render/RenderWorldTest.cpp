/*
 * Runs scenes without a screen and checks what the render world would show: when sprites learn
 * that they come into view, and where particles are drawn. Lookout records the visibility calls
 * that reach its object, and DrawnQuads() composes a picture and returns its quads for checking.
 * Frames last a sixtieth of a second, so the counts given to Run() are times as well.
 */
#include <gmock/gmock.h>

#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Sandbox.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

/// Writes down what it is told: + for visible, - for invisible.
class Lookout : public Component {
 public:
  std::string Heard;

 private:
  void OnVisible() override { Heard += '+'; }
  void OnInvisible() override { Heard += '-'; }
};

std::vector<DrawList::Quad> DrawnQuads(Sandbox& box, float shown = 1) {
  RenderFrame frame;
  box.Platform.Compose(frame, shown);
  if (frame.World.Batches().empty()) return {};
  // Looks at the first batch alone, which suits scenes with a single picture. The quads are copied
  // out because the frame that holds them is local.
  const auto quads = frame.World.QuadsOf(frame.World.Batches().front());
  return {quads.begin(), quads.end()};
}

TEST(Visibility, IsReportedOnceForEachChangeWithNoScreen) {
  Sandbox box("Eye: {Camera: {OrthographicSize: 1}}\nBat: {position: [0, 5], SpriteRenderer: {}, Lookout: {}}");
  box.Register<Lookout>();
  box.Run(2);
  const Ref<Lookout> lookout = Scene::Root().Require<Lookout>("Bat");
  const Ref<SpriteRenderer> renderer = lookout->Require<SpriteRenderer>();
  Object& bat = lookout->Self();
  const auto heard = [&] {
    box.Run(2);
    // Reading also empties the record, so each check hears just the changes since the one before.
    return std::exchange(lookout->Heard, "");
  };
  renderer->Picture = std::make_shared<Sprite>(Sprite{.Size = {kPixelsPerUnit, kPixelsPerUnit}});
  EXPECT_EQ(heard(), "");

  bat.SetPosition({0, 1.4f});
  EXPECT_EQ(heard(), "+") << "its lower edge is in view";
  // The camera sees up to y = 1. At full size the lower edge is at 0.9, and at half size it is at
  // 1.15.
  bat.SetScale({0.5f, 0.5f});
  EXPECT_EQ(heard(), "-");
  bat.SetPosition({});
  EXPECT_EQ(heard(), "+");
  renderer->SetEnabled(false);
  EXPECT_EQ(heard(), "-");
  renderer->SetEnabled(true);
  EXPECT_EQ(heard(), "+");

  bat.SetActive(false);
  EXPECT_EQ(heard(), "");
  // Moved while it is inactive, so the change of visibility is reported only after it is active
  // again.
  bat.SetPosition({0, 5});
  bat.SetActive(true);
  EXPECT_EQ(heard(), "-") << "it was last told that it could be seen";
}

TEST(Particles, LayersFollowTheirSystemAndStayWhereTheyWereEmitted) {
  Sandbox box(R"(
Eye: {Camera: {}}
Burst:
  ParticleSystem: {StartSize: 2, StartColor: ff0000}
  children:
    Sparks:
      ParticleSystem: {Pictures: Sprite/UI/White, Count: 3, Capacity: 8, Lifetime: 1, Direction: 0, Speed: 1}
)");
  box.Run();
  const Ref<ParticleSystem> burst = Scene::Root().Require<ParticleSystem>("Burst");
  // The Burst has no pictures of its own and passes the call on to its child: 2 times its Count of
  // 3 makes six particles.
  burst->Emit(2);
  burst->Self().SetPosition({1, 0});
  box.Run(30);
  const std::vector<DrawList::Quad> quads = DrawnQuads(box);
  ASSERT_EQ(quads.size(), 6u);
  // Half a second at speed 1 covers a whole unit because the StartSize of 2 scales the speed too.
  // The x of 0 shows that moving the system left its particles behind.
  EXPECT_LT(Distance((quads[0][0].Position + quads[0][2].Position) / 2, {0, 1}), 0.001f);
  EXPECT_EQ(quads[0][0].Tint, (Pixel{255, 0, 0, 255}));

  burst->Emit(2);
  EXPECT_EQ(DrawnQuads(box).size(), 8u) << "its capacity";
  box.Run(31);
  // Of the second burst two had fitted into the capacity of 8, and they are 31 frames old here.
  EXPECT_EQ(DrawnQuads(box).size(), 2u) << "the first six have lived their second";
}

TEST(Particles, AreDrawnOnTheirWayFromTheLastFrameAndTheNewbornWhereTheyWereBorn) {
  Sandbox box(R"(
Eye: {Camera: {}}
Sparks: {ParticleSystem: {Pictures: Sprite/UI/White, Lifetime: 10, Direction: 0, Speed: 6}}
)");
  box.Run();
  const Ref<ParticleSystem> sparks = Scene::Root().Require<ParticleSystem>("Sparks");
  sparks->Emit(1);
  box.Run(6);
  sparks->Emit(1);
  const auto centres = [&](float shown) {
    std::vector<float> heights;
    for (const DrawList::Quad& quad : DrawnQuads(box, shown))
      heights.push_back((quad[0].Position.Y + quad[2].Position.Y) / 2);
    return heights;
  };
  EXPECT_THAT(centres(1), ElementsAre(FloatNear(0.6f, 1e-4f), FloatNear(0, 1e-4f)));
  // At speed 6 a particle moves 0.1 a frame, so halfway from the last frame it is at 0.55. The
  // newborn has no earlier place to come from and stays at 0.
  EXPECT_THAT(centres(0.5f), ElementsAre(FloatNear(0.55f, 1e-4f), FloatNear(0, 1e-4f)));
}

TEST(Particles, EmitAtTheirRateOnGameTimeUntilSwitchedOff) {
  Sandbox box("Motes: {ParticleSystem: {Pictures: Sprite/UI/White, Rate: 20, Lifetime: 2, Prewarm: true}}");
  box.Run();
  const Ref<ParticleSystem> motes = Scene::Root().Require<ParticleSystem>("Motes");
  // Prewarming starts in the steady state: 20 a second that live for 2 seconds make 40.
  EXPECT_NEAR(motes->ParticleCount(), 40, 2);

  motes->Emitting = false;
  Time::SetScale(0);
  box.Run(60);
  // With game time stopped no particle ages, though 60 frames run.
  EXPECT_NEAR(motes->ParticleCount(), 40, 2);
  Time::SetScale(1);
  box.Run(60);
  // One second of game time ends the older half, and no new ones replace it.
  EXPECT_NEAR(motes->ParticleCount(), 20, 3);
}

}  // namespace
