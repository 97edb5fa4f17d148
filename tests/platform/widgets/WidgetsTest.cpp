/*
 * Drives the widgets as a player would, with fingers put into InputState and frames run by a
 * Sandbox, and reads the outcome from a log, from rectangles on the screen or from drawn quads.
 * The Widgets fixture shares one scene layout, whose buttons and slider call a Listener on Root;
 * the tests compare what it wrote down. Input takes effect when a frame runs, so the fixture's
 * helpers run one after each finger event. The last two tests build small scenes of their own.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/Ui.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiSlider.h"
#include "platform/widgets/UiText.h"
#include "support/Sandbox.h"

namespace {

/// Writes down the calls that it gets.
struct Listener : Component {
  // Each call adds its name, its argument and a space, as in "Down0 Up0 Click7 ".
  std::string Heard;

  static void Describe(Schema<Listener>& schema) {
    for (const char* name : {"Down", "Up", "Click"}) {
      // The name is captured by value because the methods are called long after this loop has
      // ended.
      schema.Method(name, [name](Listener& self, int argument) { self.Heard += Concat(name, argument, " "); });
    }

    // As a window does that lists its things anew: a press takes the key away, a click the row.
    schema.Method("Clear", [](Listener& self, int what) {
      // The call is written down before anything is destroyed, so the log shows it whatever the
      // destruction leads to.
      self.Heard += Concat("Clear", what, " ");
      what == 1 ? self.Require("Key")->Destroy() : self.Require("View/Row")->DestroyChildren();
    });
  }
};

// A bare method name such as Down reaches the Listener on Root with the argument 0; the list form
// names the object, the method and the argument. $i is the slot's number, so Slot8 calls Click
// with 8. Window starts inactive, and its higher Order puts it in front of all the rest once it is
// shown.
constexpr const char* kScene = R"(
Root:
  Canvas: {Order: 1}
  Listener: {}
  EventSystem: {}
  children:
    Window:
      active: false
      Canvas: {Order: 2}
      UiRect: {FullScreen: true, Stretch: 1}
      UiBlocker: {}
    Key:
      UiRect: {Anchor: [1, 1], Position: [-20, -20], Size: 100}
      UiButton: {Down: Down, Up: Up, Click: [^Root, Click, 7]}
    Clear:
      UiRect: {Anchor: [0, 1], Position: [20, -20], Size: 100}
      UiButton: {Down: [^Root, Clear, 1], Click: [^Root, Clear, 2]}
    Slider:
      UiRect: {Position: [0, 300], Size: [440, 80]}
      UiSlider: {Min: 10, Max: 50, Handle: Track/Handle, Fill: Track, Changed: Click}
      children:
        Track: {UiRect: {Size: [400, 10]}, UiImage: {}, children: {Handle: {UiRect: {Pivot: 0.5, Size: 40}}}}
    View:
      UiRect: {Size: [300, 100]}
      UiScrollView: {Content: Row}
      children:
        Row:
          UiRect: {Anchor: [0, 1], Size: [800, 100]}
          UiGrid: {Cell: 100}
          children:
            Slot1..8: {UiRect: {Size: 100}, UiButton: {Click: [^Root, Click, $i]}}
)";

class Widgets : public testing::Test {
 protected:
  Widgets() {
    // The scene names Listener, so the type has to be registered before the first Run.
    Box.Register<Listener>();
    Box.Run();
  }

  static Object& At(std::string_view path) { return *Scene::Root().Require(Concat("Root/", path)); }
  static Vec2 Middle(std::string_view path) { return Ui::ScreenRect(At(path)).Centre(); }
  // Reading empties the log, so each expectation covers just what has happened since the one
  // before.
  static std::string Heard() { return std::exchange(At(".").Get<Listener>()->Heard, ""); }

  // Turns a point in pointer units into the fraction of the screen that InputState takes, then
  // runs one frame. Events that must share a frame cannot go through here.
  void Finger(void (InputState::*action)(int, Vec2), Vec2 point, int id = 0) {
    (InputState::Current().*action)(id, Rect{{}, Screen::PointerSize()}.FractionOf(point));
    Box.Run();
  }
  void Down(Vec2 point, int id = 0) { Finger(&InputState::FingerDown, point, id); }
  void Move(Vec2 point) { Finger(&InputState::FingerMove, point); }
  void Up(Vec2 point, int id = 0) { Finger(&InputState::FingerUp, point, id); }
  void Tap(Vec2 point) {
    Down(point);
    Up(point);
  }

  Sandbox Box{kScene};
};

TEST_F(Widgets, ACanvasIsACentredColumnOnEveryScreen) {
  // The canvas is 720 units wide and scales by the tighter side. On 1920 by 640 that is 640 / 1280
  // = 0.5, so the column is 360 pixels wide and ends at 960 + 180 = 1140; the key's middle lies 70
  // units, or 35 pixels, inside that edge, at 1105.
  const std::pair<Vec2, Vec2> keyInPixels[] = {
      {{720, 1280}, {650, 1210}}, {{1440, 3120}, {1300, 2980}}, {{1920, 640}, {1105, 605}}};
  for (const auto& [screen, key] : keyInPixels) {
    InputState::Current().ScreenSize = screen;
    EXPECT_NEAR(Distance(Middle("Key") * Screen::PointerScale(), key), 0, 0.01f) << screen.X;
    // A FullScreen rect leaves the column and covers the whole screen, also at the sides of a wide
    // one.
    EXPECT_NEAR(Distance(Ui::ScreenRect(At("Window")).Size(), Screen::PointerSize()), 0, 0.01f) << screen.X;
    Tap(Middle("Key"));
    EXPECT_EQ(Heard(), "Down0 Up0 Click7 ") << screen.X;
  }
}

TEST_F(Widgets, EveryPressIsReleasedOnceButOnlyALiftOnTheButtonClicks) {
  const Vec2 key = Middle("Key");
  Down(key);
  Up({10, 10});
  EXPECT_EQ(Heard(), "Down0 Up0 ");

  Down(key);
  // Losing the focus stands in for the lift: the release comes with the next frame, and without a
  // click.
  InputState::Current().LoseFocus();
  Box.Run();
  EXPECT_EQ(Heard(), "Down0 Up0 ");

  Down(key);
  // A second finger on a button that is already held adds neither a press nor a release.
  Down(key, 1);
  Up(key, 1);
  EXPECT_EQ(Heard(), "Down0 ");
  At("Key").SetActive(false);
  Box.Run();
  EXPECT_EQ(Heard(), "Up0 ");
  // The button was let go when it was switched off, so the real lift must not release it again.
  Up(key);
  EXPECT_EQ(Heard(), "");
}

/// Fingers that come down, or lift, in one frame: the first can take away what the next is on.
TEST_F(Widgets, AWidgetDestroyedByAnotherFingerTakesNoFurtherPress) {
  // The places are measured first, because Key and the slots are gone by the time that some of
  // them are used.
  const Vec2 clear = Middle("Clear");
  const Vec2 slot = Middle("View/Row/Slot1");
  const Vec2 key = Middle("Key");
  const auto place = [](Vec2 point) { return Rect{{}, Screen::PointerSize()}.FractionOf(point); };
  InputState& input = InputState::Current();
  // Both presses wait for the same frame. Clear is handled first and destroys Key, so no "Down0"
  // is heard.
  input.FingerDown(0, place(clear));
  input.FingerDown(2, place(key));
  Box.Run();
  Down(slot, 1);
  // Again one frame for both: the click on Clear destroys the slots, and the lift on Slot1 must
  // not call Click with 1.
  input.FingerUp(0, place(clear));
  input.FingerUp(1, place(slot));
  Box.Run();
  EXPECT_EQ(Heard(), "Clear1 Clear2 ");
}

TEST_F(Widgets, TheFrontmostCanvasTakesThePressAndIsSelected) {
  const Ref<EventSystem> events = At(".").Get<EventSystem>();
  At("Window").SetActive(true);
  // Window has no button, but its UiBlocker covers Key, takes the press and becomes the selected
  // object.
  Tap(Middle("Key"));
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(events->Selected().Get(), &At("Window"));

  At("Window").SetActive(false);
  Down({10, 10});
  EXPECT_FALSE(events->Selected());
}

TEST_F(Widgets, ASliderFollowsTheFingerWithinItsRange) {
  const Vec2 middle = Middle("Slider");
  // The track is 400 wide and centred, so 100 to the right is 300 / 400 of the way: 10 + 0.75 * 40
  // = 40.
  Down(middle + Vec2{100, 0});
  EXPECT_NEAR(At("Slider").Get<UiSlider>()->Value, 40, 0.01f);
  EXPECT_NEAR(Middle("Slider/Track/Handle").X, middle.X + 100, 0.01f);
  // This is past the track's end, 200 from the middle, and above the slider's rect, yet the finger
  // keeps its hold and the value stops at 50. The further frames show that an unchanged value
  // calls nothing more.
  Move(middle + Vec2{300, 200});
  Box.Run(5);
  EXPECT_EQ(At("Slider").Get<UiSlider>()->Value, 50);
  EXPECT_EQ(Heard(), "Click0 Click0 ");
}

TEST_F(Widgets, AFlingScrollsToTheEndAndClicksNothing) {
  // The view is 300 wide and shows three slots. The fourth is outside it and must not be hit,
  // although it has a place on the screen.
  EXPECT_FALSE(Ui::HitAt(Middle("View/Row/Slot4")));
  Vec2 finger = Middle("View/Row/Slot3");
  Down(finger);
  // The drag covers 200 of the 500 units that the row can scroll, so the glide after the lift has
  // to bring the other 300.
  for (int frame = 0; frame < 5; ++frame) Move(finger -= {40, 0});
  Up(finger);
  Box.Run(120);
  EXPECT_EQ(Heard(), "");
  EXPECT_NEAR(Ui::ScreenRect(At("View/Row")).Max.X, Ui::ScreenRect(At("View")).Max.X, 0.01f);

  Tap(Middle("View/Row/Slot8"));
  EXPECT_EQ(Heard(), "Click8 ");
}

TEST_F(Widgets, AnImageCoversTheShareThatItIsFilledTo) {
  UiImage& image = *At("Slider/Track").Get<UiImage>();
  // The slider names Track as its Fill, so it is switched off to leave the amount to this test.
  At("Slider").Get<UiSlider>()->SetEnabled(false);
  for (FillMode mode : {FillMode::Right, FillMode::Left, FillMode::Up, FillMode::Down, FillMode::Radial}) {
    for (float amount : {0.0f, 0.125f, 0.625f, 1.0f}) {
      image.Fill = mode;
      image.FillAmount = amount;
      DrawList list;
      Interface::Current().Draw(list);
      float area = 0;
      for (const DrawList::Quad& quad : list.Quads()) {
        // Half the cross product of the diagonals is the area of a quad, also of a slanted one or
        // one that has shrunk to a triangle. The full track has diagonals (400, 10) and (-400, 10)
        // or their like: 8000 / 2 = 4000. The sign depends on the winding, hence the abs.
        const Vec2 a = quad[2].Position - quad[0].Position;
        const Vec2 b = quad[3].Position - quad[1].Position;
        area += std::abs(a.X * b.Y - a.Y * b.X) / 2;
      }
      EXPECT_NEAR(area, 4000 * amount, 1) << NameOf(mode);
    }
  }
}

TEST(UiWrap, LiesRoundWhatItsObjectsDrawAsTheyChange) {
  // Hidden is inactive and Faded has alpha 0. Both lie far from the purse, so the shadow would be
  // much too large if either counted.
  Sandbox box(R"(
Root:
  Canvas: {}
  children:
    Shadow: {UiImage: {}, UiWrap: {Around: [../Purse, ../Faded], Margin: [12, 6]}}
    Purse:
      UiRect: {Anchor: [0, 1], Pivot: [0, 0.5], Position: [40, -60], Size: [400, 52]}
      children:
        Count: {UiText: {Text: 12 Gold, Size: 26, Align: [0, 0.5], Outline: 2}}
        Coin: {UiRect: {Anchor: [0, 0.5], Position: [-20, 0], Size: 36}, UiImage: {}}
        Hidden: {active: false, UiRect: {Position: [600, -600], Size: 36}, UiImage: {}}
    Faded: {UiRect: {Position: [0, -400], Size: 36}, UiImage: {Color: ffffff00}}
)");
  box.Run();
  UiText& count = *Scene::Root().Require<UiText>("Root/Purse/Count");
  const auto drawn = [&] {
    box.Run();
    DrawList list;
    Interface::Current().Draw(list);
    std::vector<Rect> quads;
    for (const DrawList::Quad& quad : list.Quads()) {
      // It grows from the first corner; an empty rect at the origin would pull the origin in.
      Rect around{quad[0].Position, quad[0].Position};
      for (const DrawList::Vertex& corner : quad) around = around.Including(corner.Position);
      quads.push_back(around);
    }
    return quads;
  };

  // The shadow is drawn first, then the glyphs and their edges, then the coin.
  for (const char* text : {"12 Gold", "12500 Gold"}) {
    count.Text = text;
    const std::vector<Rect> quads = drawn();
    // An assert, because the quads are indexed next and a missing one would be read out of bounds.
    ASSERT_GT(quads.size(), 2U) << text;
    Rect ink = quads[1];
    for (const Rect& quad : std::span(quads).subspan(1)) ink = ink.Including(quad);
    const Rect shadow{quads[0].Min + Vec2{12, 6}, quads[0].Max - Vec2{12, 6}};
    // The intersection equals the ink only if the ink lies wholly inside the shadow without its
    // margin. The checks below then keep the shadow from being much larger.
    EXPECT_EQ(shadow.Intersection(ink), ink) << text;
    EXPECT_NEAR(shadow.Min.X, ink.Min.X, 3) << text;
    EXPECT_NEAR(shadow.Max.X, ink.Max.X, 3) << text;
    EXPECT_LT(shadow.Size().Y, ink.Size().Y + 8) << text;
  }

  // With no text and a transparent coin there is nothing left to lie round, so the shadow itself
  // must go too.
  count.Text.clear();
  Scene::Root().Require<UiImage>("Root/Purse/Coin")->Color.A = 0;
  EXPECT_TRUE(drawn().empty());
}

TEST(Binding, AMethodThatNobodyHasIsAContentError) {
  Sandbox box("Key: {UiButton: {Click: Missing}}");
  // The name is looked up when the scene runs, so building the Sandbox above does not throw yet.
  EXPECT_THROW(box.Run(), ContentError);
}

}  // namespace
