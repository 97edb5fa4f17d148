/*
 * Turns the frame's touches into calls to `OnPress`, `OnDrag` and `OnRelease`. `Route` sends a new
 * touch to `Press`, which makes a grip, and later ones to `Follow`, which drags, hands over or
 * ends it. An ended grip only loses its target, and is erased after all touches are done, so the
 * list does not shrink while it is walked.
 */
#include "platform/widgets/PressRouter.h"

#include "platform/input/Input.h"
#include "platform/scene/Faults.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/Layout.h"

namespace {

/// Canvas units that a finger may wander before its press is a drag, or has left its widget.
constexpr float kSlop = 16;

Vec2 LocalPoint(const PressTarget& target, Vec2 point) { return Layout::OnScreen(target.Self()).ToLocal(point); }

bool IsOver(const PressTarget& target, Vec2 point) {
  const Placement placement = Layout::OnScreen(target.Self());
  // The finger counts as a square that reaches `kSlop` to each side. With a right edge at 100, a
  // finger at 110 covers 94 to 126 and is still on the widget; one at 120 is not.
  return placement.Area.Overlaps(Rect::Around(placement.ToLocal(point), Vec2{kSlop, kSlop} * 2));
}

}  // namespace

void PressRouter::Route() {
  for (const Touch& touch : Input::Touches()) {
    const Vec2 point = touch.Position * Screen::PointerScale();
    if (touch.Pressed) {
      Press(touch.Id, point);
      continue;
    }
    for (Grip& grip : Grips) {
      if (grip.Finger != touch.Id || !grip.Target) continue;
      Faults::Current().Guard(*grip.Target, "touch", [&] { Follow(grip, touch, point); });
    }
  }
  std::erase_if(Grips, [](const Grip& grip) { return !grip.Target; });
}

void PressRouter::Press(int finger, Vec2 point) {
  PressTarget* target = Interface::Current().Pick(point);
  // Set even if another finger already holds the widget, and cleared by a press on nothing.
  Latest = target ? &target->Self() : nullptr;
  // A widget has one finger at a time; a second one gets no grip, so its later movement is
  // ignored.
  if (!target || IsGripped(*target)) return;
  Grips.push_back({finger, target, point});
  Faults::Current().Guard(*target, "press", [&] { target->OnPress(LocalPoint(*target, point)); });
}

void PressRouter::Follow(Grip& grip, const Touch& touch, Vec2 point) {
  // Another finger's click may have destroyed the widget earlier in this frame.
  const bool isLost = touch.Cancelled || !grip.Target->IsLive() || grip.Target->Self().IsDestroyed();
  if (!isLost) {
    // The start and the point are in pixels, so the slop is scaled: 32 pixels at a scale of 2.
    if (Distance(grip.Start, point) > kSlop * Canvas::Scale()) HandOverDrag(grip, point);
    // After a handover this already goes to the new holder, at the point of its `OnPress`.
    grip.Target->OnDrag(LocalPoint(*grip.Target, point));
  }
  if (isLost || touch.Released) {
    // The grip is emptied before the handler runs, so the widget no longer counts as held during
    // its own release.
    PressTarget& target = *std::exchange(grip.Target, {});
    target.OnRelease(!isLost && IsOver(target, point));
  }
}

void PressRouter::HandOverDrag(Grip& grip, Vec2 point) {
  for (Ref<Object> above = grip.Target->Self().Parent(); above; above = above->Parent()) {
    const Ref<PressTarget> taker = above->Get<PressTarget>();
    if (!taker || !taker->TakesOverDrags() || IsGripped(*taker)) continue;
    // The old holder is released without a click before the nearest free ancestor that takes drags
    // is pressed. With no such ancestor the grip stays as it is.
    std::exchange(grip.Target, taker)->OnRelease(false);
    taker->OnPress(LocalPoint(*taker, point));
    return;
  }
}

bool PressRouter::IsGripped(const PressTarget& target) const {
  return std::any_of(Grips.begin(), Grips.end(), [&](const Grip& grip) { return grip.Target.Get() == &target; });
}
