/*
 * Turns a seed into touches, window disturbances and frame lengths. Each step gives every idle
 * finger a whole gesture, which then plays out over the frames that follow, and returns how long
 * the coming frame lasts. The temper rolled in the constructor stays for life, while likes are
 * rolled as widgets turn up.
 */
#include "play/monkey/Monkey.h"

#include "platform/host/FramePacer.h"
#include "platform/input/Input.h"
#include "platform/widgets/PressTarget.h"
#include "platform/widgets/Ui.h"
#include "support/TestGame.h"

namespace {

/// The pilot has finger 0.
constexpr int kFirstFinger = 1;
constexpr int kMostFingers = 3;

// Frames.
constexpr int kLongestTap = 6;
constexpr int kLongestHold = 200;
constexpr int kLongestStroke = 12;
constexpr int kMeanTimeBetweenDisturbances = 600;
constexpr std::array kPatiences{0, 4, 20, 90};

constexpr float kShortestFrameSeconds = 0.002f;

/// In touch pixels, along each axis.
constexpr float kLongestDrag = 400;

constexpr std::array kScreens{Screens::kReference, Screens::kTall,   Screens::kTablet, Screens::kLandscape,
                              Vec2{180, 320},      Vec2{1440, 3360}, Vec2{2560, 720}};

/// Those that a finger can reach, whether or not they can be seen.
void FindWidgets(Object& object, std::vector<Object*>& found) {
  if (!object.IsActive()) return;
  // The hit test at the centre leaves out a widget that another one covers there.
  if (object.Get<PressTarget>() && Ui::HitAt(Ui::ScreenRect(object).Centre()) == Ref<Object>(object)) {
    found.push_back(&object);
  }
  for (Object* child : object.Children()) FindWidgets(*child, found);
}

}  // namespace

// Whim is declared first, so it is seeded before the other members draw from it.
Monkey::Monkey(uint64_t seed)
    : Whim(seed), Curiosity(Whim.Float(0, 1)), Patience(kPatiences[Whim.Below(kPatiences.size())]), Stutters(OneIn(3)) {
  // A roll of 2 makes fingers 3, 2 and 1, and a roll of 0 only finger 1.
  for (int finger = Whim.Below(kMostFingers); finger >= 0; --finger) Hand.emplace_back(kFirstFinger + finger);
}

float Monkey::Step() {
  for (Finger& finger : Hand) {
    if (!finger.IsBusy()) Gesture(finger);
    finger.Step();
  }
  DisturbTheWindow();
  return FrameSeconds();
}

void Monkey::LetGo() {
  for (Finger& finger : Hand) {
    finger.LetGo();
    finger.Step();
  }
}

void Monkey::Gesture(Finger& finger) {
  const Vec2 start = Aim();
  finger.Press(start);
  finger.Rest(Whim.Below(OneIn(4) ? kLongestHold : kLongestTap));
  if (OneIn(3)) {
    const Vec2 stroke = (AnyFraction() * 2 - Vec2{1, 1}) * kLongestDrag;
    const int frames = Whim.Int(1, kLongestStroke);
    // Equal parts of the stroke: with four frames the finger passes a quarter, a half and three
    // quarters, then ends on the full stroke.
    for (int frame = 1; frame <= frames; ++frame) finger.MoveTo(start + stroke * static_cast<float>(frame) / frames);
  }
  finger.Lift();
  finger.Rest(Whim.Int(0, Patience));
}

void Monkey::DisturbTheWindow() {
  InputState& input = InputState::Current();
  if (OneIn(kMeanTimeBetweenDisturbances)) input.LoseFocus();
  if (OneIn(kMeanTimeBetweenDisturbances)) input.ScreenSize = kScreens[Whim.Below(kScreens.size())];
}

float Monkey::FrameSeconds() {
  if (!Stutters) return Clock::kStep;
  return Whim.Float(kShortestFrameSeconds, OneIn(8) ? FramePacer::kLongestFrameSeconds : 2 * Clock::kStep);
}

Vec2 Monkey::Aim() {
  std::vector<Object*> widgets;
  if (Whim.Float(0, 1) < Curiosity) FindWidgets(Scene::Root(), widgets);
  // The first roll for a name stands, but the dice are thrown at each lookup, so every widget
  // found moves the sequence on.
  std::erase_if(widgets,
                [this](const Object* widget) { return !Likes.try_emplace(widget->Name, OneIn(2)).first->second; });
  // With no widget sought, found or liked, the touch lands anywhere on the screen.
  const Rect area =
      widgets.empty() ? Rect{{}, Screen::PointerSize()} : Ui::ScreenRect(*widgets[Whim.Below(std::ssize(widgets))]);
  return area.At(AnyFraction());
}

Vec2 Monkey::AnyFraction() { return {Whim.Float(0, 1), Whim.Float(0, 1)}; }
