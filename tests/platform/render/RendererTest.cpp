/*
 * Draws small scenes with the real renderer into an offscreen picture and compares single pixels.
 * Open() starts a fresh engine and scene, and At() captures a picture at a given part of the way
 * between two frames and reads one pixel. Tests of refreshes draw twice around a frame: in the
 * callback given to Platform.Frame(), before the work at the frame's end, and again after Frame()
 * returns. AtTheNextFrameEnd() places a change between the two.
 */
#include <gmock/gmock.h>

#include "platform/host/OffscreenDisplay.h"
#include "platform/input/Input.h"
#include "platform/render/BloomEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteMesh.h"
#include "platform/render/VignetteEffect.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Probe.h"
#include "platform/widgets/UiImage.h"
#include "support/Sandbox.h"

namespace {

MATCHER_P3(Shows, r, g, b, "") {
  *result_listener << "which is " << +arg.R << ", " << +arg.G << ", " << +arg.B;
  // Two steps of leeway a channel allow for rounding in the blending. Alpha is not compared.
  return std::abs(arg.R - r) <= 2 && std::abs(arg.G - g) <= 2 && std::abs(arg.B - b) <= 2;
}

/// A screen of 200 x 200 pixels that shows the world from -1 to 1.
class RendererTest : public testing::Test {
 protected:
  static constexpr Vec2 kSize{200, 200};

  void Open(const std::string& scene = "") {
    // A test that draws with the real renderer can check every picture.
    Box.emplace("Eye: {Camera: {OrthographicSize: 1}}\n" + scene, EngineSetup{.CheckPictures = true});
    Box->Register<Probe>();
    // Set after the engine exists and before its first frame, so that this frame already sees the
    // screen's size.
    InputState::Current().ScreenSize = kSize;
    Box->Run();
  }

  static Ref<SpriteMesh> AddSquare(Vec2 centre, float side, Color color) {
    const Ref<SpriteMesh> mesh = Scene::Root().AddChild("Square")->Add<SpriteMesh>();
    mesh->Add(nullptr, Rect::Around(centre, {side, side}), color);
    return mesh;
  }

  // A world unit is 100 pixels and rows count from the top, so pixel (150, 50) shows the point
  // (0.5, 0.5).
  Pixel At(int x, int y, float shown = 1) { return Display.Capture(Box->Platform, shown).At(x, y); }

  OffscreenDisplay Display{kSize};
  std::optional<Sandbox> Box;
};

/// A window that fills the screen with a sprite of its own, and something to change it at a frame's end.
constexpr const char* kWindow = R"(
Hud:
  Canvas: {}
  Probe: {}
  children:
    Window: {UiRect: {FullScreen: true, Stretch: 1}, UiImage: {Sprite: Sprite/UI/White, Color: ff0000}}
)";

// The function comes by value because the routine is suspended before it calls it, and a reference
// could be gone by then.
Routine AtTheFrameEnd(std::function<void()> change) {
  co_await EndOfFrame();
  change();
}

void AtTheNextFrameEnd(std::function<void()> change) {
  // Needs the Probe on the Hud, and so a scene opened with kWindow.
  Scene::Root().Require<Probe>("Hud")->Start(AtTheFrameEnd(std::move(change)));
}

TEST_F(RendererTest, DrawsByLayerThenOrderThenAge) {
  Open();
  const Ref<SpriteMesh> red = AddSquare({}, 1, kRed);
  const Ref<SpriteMesh> white = AddSquare({}, 1, kWhite);
  // Switching off and on does not make red younger, so white, added later, stays on top.
  red->SetEnabled(false);
  red->SetEnabled(true);
  EXPECT_THAT(At(100, 100), Shows(255, 255, 255));
  red->Order = 1;
  EXPECT_THAT(At(100, 100), Shows(255, 0, 0));
  // The layer outranks the order, so white covers red although red's order is higher.
  white->SortingLayer = SortingLayer::Named("Player");
  EXPECT_THAT(At(100, 100), Shows(255, 255, 255));
  white->Self().Destroy();
  Box->Run();
  EXPECT_THAT(At(100, 100), Shows(255, 0, 0));
}

TEST_F(RendererTest, KeepsTrackOfThoseThatComeAndGoWhileNothingIsDrawn) {
  Open();
  const Ref<SpriteMesh> red = AddSquare({}, 1, kRed);
  const Ref<SpriteMesh> white = AddSquare({}, 1, kWhite);
  // Enough to make the render world give up the places that they leave before it draws again.
  for (int i = 0; i < 1000; ++i) {
    red->SetEnabled(false);
    red->SetEnabled(true);
  }
  EXPECT_THAT(At(100, 100), Shows(255, 255, 255));
  white->SetEnabled(false);
  EXPECT_THAT(At(100, 100), Shows(255, 0, 0));
  red->SetEnabled(false);
  EXPECT_THAT(At(100, 100), Shows(0, 0, 0));
  white->SetEnabled(true);
  EXPECT_THAT(At(100, 100), Shows(255, 255, 255));
}

// As a display above sixty hertz draws: the frame on its way from the one before, and then the refreshes before the
// next frame.
TEST_F(RendererTest, RefreshesBetweenFramesShowTheInterfaceAsTheFrameEnded) {
  Open(kWindow);
  const Ref<Object> window = Scene::Root().Require("Hud/Window");
  AtTheNextFrameEnd([window] { window->SetActive(false); });
  Box->Platform.Frame(Clock::kStep, [&] { EXPECT_THAT(At(100, 100, 0.4f), Shows(255, 0, 0)); });
  // The window went at the end of the frame, after the picture in the callback, so this refresh is
  // the first without it.
  EXPECT_THAT(At(100, 100, 0.8f), Shows(0, 0, 0));
  window->SetActive(true);
  Box->Platform.Frame(Clock::kStep, [&] { EXPECT_THAT(At(100, 100, 0.2f), Shows(255, 0, 0)); });
  EXPECT_THAT(At(100, 100, 0.6f), Shows(255, 0, 0));
}

// The refreshes between two frames keep the interface's quads where the renderer has them, and each works out the
// world's moment of its own: two squares that share a parent cross the screen under a blue shade.
TEST_F(RendererTest, RefreshesBetweenFramesMoveTheWorldUnderTheInterfaceThatTheyKeep) {
  struct Crossing : Component {
    void OnFrame() override { Self().Move({0.5f, 0}); }
  };
  Open(kWindow);
  Scene::Root().Require<UiImage>("Hud/Window")->Color = {0, 0, 1, 0.5f};
  const Ref<Object> pair = Scene::Root().AddChild("Pair");
  for (const float y : {0.5f, -0.5f}) {
    pair->AddChild("Square")->Add<SpriteMesh>()->Add(nullptr, Rect::Around({0, y}, {0.2f, 0.2f}), kRed);
  }
  pair->SetPosition({-0.75f, 0});
  // This frame settles the pair at -0.75, which is pixel 25, before Crossing begins to move it.
  Box->Run();
  pair->Add<Crossing>();

  // Half a unit a frame, which is fifty pixels.
  const auto shows = [&](float shown, int leftOfFrame) {
    // At 0.25 the squares have gone 12 of their 50 pixels, to 37. They are 20 wide, so the pixel
    // 25 to the left is already behind them.
    const int x = leftOfFrame + FloorToInt(50 * shown);
    const Screenshot picture = Display.Capture(Box->Platform, shown);
    for (const int y : {50, 150}) {
      // Half blue over red gives (128, 0, 128), and over the black background (0, 0, 128).
      EXPECT_THAT(picture.At(x, y), Shows(128, 0, 128)) << "at " << shown;
      EXPECT_THAT(picture.At(x - 25, y), Shows(0, 0, 128)) << "behind it at " << shown;
    }
  };
  Box->Platform.Frame(Clock::kStep, [&] { shows(0.25f, 25); });
  shows(0.5f, 25);
  shows(0.75f, 25);
  Box->Platform.Frame(Clock::kStep, [&] { shows(0.1f, 75); });
  shows(0.9f, 75);
}

TEST_F(RendererTest, RefreshesBetweenFramesDrawFromNoSheetThatWentAtTheFrameEnd) {
  const std::vector<std::pair<const char*, std::function<void(const Ref<UiImage>&)>>> ways{
      {"its last sprite's holder is destroyed",
       [](const Ref<UiImage>& image) {
         // A sprite that the resources do not hold.
         image->Sprite = Sprite::Load("Sprite/UI/White");
         // The image alone holds the sprite from here on, so destroying the image lets its sheet
         // go.
         Resources::ReleaseUnused();
         AtTheNextFrameEnd([image] { image->Self().Destroy(); });
       }},
      {"the resources let go of it", [](const Ref<UiImage>& image) {
         AtTheNextFrameEnd([image] {
           image->Sprite = nullptr;
           image->Self().SetActive(false);
           Resources::ReleaseUnused();
         });
       }}};
  for (const auto& [way, send] : ways) {
    SCOPED_TRACE(way);
    Open(kWindow);
    const Ref<UiImage> image = Scene::Root().Require<UiImage>("Hud/Window");
    send(image);
    // A weak pointer watches the sheet without keeping it alive, which would defeat the test.
    const std::weak_ptr<const Texture> sheet = image->Sprite->Atlas;
    Box->Platform.Frame(Clock::kStep, [&] { EXPECT_THAT(At(100, 100, 0.3f), Shows(255, 0, 0)); });
    EXPECT_TRUE(sheet.expired());
    EXPECT_THAT(At(100, 100, 0.6f), Shows(0, 0, 0));
    EXPECT_THAT(At(100, 100, 0.9f), Shows(0, 0, 0));
  }
}

TEST_F(RendererTest, AKeptPictureThatWouldDrawFromASheetThatWentFailsWithTheSpritesName) {
  Open(kWindow);
  // The same frame is composed twice, so that the second time it keeps the overlay from the first.
  RenderFrame picture;
  Box->Platform.Frame(Clock::kStep, [&] { Box->Platform.Compose(picture, 0.5f); });
  // Only what runs outside the frames can change the scene under the overlay that a refresh keeps.
  Scene::Root().Require<UiImage>("Hud/Window")->Sprite = nullptr;
  Resources::ReleaseUnused();
  EXPECT_THAT([&] { Box->Platform.Compose(picture, 0.75f); },
              testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("batch of 'White'")));
}

TEST_F(RendererTest, BlendsAndAddsInOneCallAndSaturatesColours) {
  Open();
  // Red is far above the full value of 1. Unless it is held to 1 first, half of it would still
  // show as 255 and not 128.
  AddSquare({}, 2, {255, 0, 0, 1});
  AddSquare({-0.5f, 0}, 0.5f, {0, 0, 1, 0.5f});
  AddSquare({0.5f, 0}, 0.5f, {0, 0, 1, 0.5f})->Material = Material::Additive;
  EXPECT_THAT(At(50, 100), Shows(128, 0, 128));
  EXPECT_THAT(At(150, 100), Shows(255, 0, 128));
  // The additive square must not split the batch, so all three squares go out in one call.
  EXPECT_EQ(Display.DrawCalls(), 1);
}

TEST_F(RendererTest, FollowsTheCameraAndKeepsToItsViewport) {
  Open();
  AddSquare({}, 100, kRed);
  AddSquare({10.25f, 0.5f}, 0.1f, kWhite);
  Camera::Main()->Self().SetPosition({10, 0});
  Camera::Main()->Viewport = {{0.5f, 0}, {1, 1}};
  EXPECT_THAT(At(95, 50), Shows(0, 0, 0));
  EXPECT_THAT(At(105, 50), Shows(255, 0, 0));
  // The viewport is 100 pixels wide with its centre at 150, and the white square lies 0.25 to the
  // right of the camera, hence 175.
  EXPECT_THAT(At(175, 50), Shows(255, 255, 255));
}

TEST_F(RendererTest, DrawsALineThatTurnsBackOnItself) {
  Open(
      "Aim: {LineRenderer: {StartWidth: 0.1, Points: [[0, -1], [0, 0], [0.5, 0], [-0.5, 0], [0, 0], [0, 0], [0, 1]]}}");
  const Screenshot shot = Display.Capture(Box->Platform);
  for (const Pixel on : {shot.At(103, 190), shot.At(148, 103), shot.At(52, 97), shot.At(97, 10)}) {
    EXPECT_THAT(on, Shows(255, 255, 255));
  }
  // The line is 10 pixels wide, from 95 to 105, and ends at 150. These pixels lie beside it, past
  // its end and in the corner of the turn.
  for (const Pixel off : {shot.At(108, 190), shot.At(152, 100), shot.At(110, 110)}) EXPECT_THAT(off, Shows(0, 0, 0));
}

TEST_F(RendererTest, BothPathsShadeTheCornersAndOnlyTheFullOneGlows) {
  Open("Full: {BloomEffect: {}}\nLight: {VignetteEffect: {enabled: false}}");
  AddSquare({}, 2, {0.4f, 0.4f, 0.4f, 1});
  AddSquare({}, 0.2f, kWhite);
  // The white square ends at pixel 110, where the plain grey would be 0.4 * 255 = 102, so more
  // than 130 can only be glow.
  EXPECT_GT(At(110, 100).R, 130);
  EXPECT_THAT(At(140, 100), Shows(102, 102, 102));
  EXPECT_LT(At(0, 0).R, 70);

  Scene::Root().Require<BloomEffect>("Full")->SetEnabled(false);
  Scene::Root().Require<VignetteEffect>("Light")->SetEnabled(true);
  // With the VignetteEffect alone there is no glow beside the square, but the corner is still
  // dark.
  EXPECT_THAT(At(110, 100), Shows(102, 102, 102));
  EXPECT_LT(At(0, 0).R, 70);
}

TEST_F(RendererTest, KeepsUpWithATextureThatChangesAndClipsIt) {
  Texture texture(2, 2);
  RenderFrame frame{.ScreenSize = kSize};
  // One renderer serves both draws, so it meets the texture again after the change and must not
  // use what it had before.
  Renderer renderer;
  const auto draw = [&](TexelRect texels) {
    frame.Overlay.Clear();
    frame.Overlay.SetClip(Rect{{0, 100}, {200, 200}});
    frame.Overlay.AddTexels(texture, texels, {}, {{}, kSize}, {});
    renderer.Draw(frame);
    return Screenshot{200, 200, Renderer::ReadScreen(200, 200)};
  };
  EXPECT_THAT(draw({0, 0, 2, 2}).At(100, 90), Shows(0, 0, 0));

  // The new rows lie outside the old size, so the renderer has to take up the larger size as well
  // as the new texels.
  texture.Grow(4);
  texture.Write({0, 2, 2, 2}, std::vector<Pixel>(4, {0, 255, 0, 255}));
  const Screenshot shot = draw({0, 2, 2, 2});
  EXPECT_THAT(shot.At(100, 90), Shows(0, 255, 0));
  // The clip begins at 100 from the bottom, so row 110 from the top is outside it.
  EXPECT_THAT(shot.At(100, 110), Shows(0, 0, 0));
}

}  // namespace
