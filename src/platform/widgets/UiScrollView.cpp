#include "platform/widgets/UiScrollView.h"

#include "platform/scene/Schema.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/UiRect.h"

namespace {

/// The share of a fling's speed that is left after a second.
constexpr float kGlide = 0.06f;
constexpr float kRestingSpeed = 10;

/// How much of one frame's movement goes into the speed; the rest is its history, as fingers move unevenly.
constexpr float kSpeedBlend = 0.4f;

}  // namespace

void UiScrollView::Describe(Schema<UiScrollView>& schema) {
  schema.Field("Content", &UiScrollView::Content).Check([](const UiScrollView& view) {
    if (!view.Content) throw ContentError("a scroll view needs a Content");
  });
}

void UiScrollView::OnFrame() {
  if (Finger) return;
  Speed = std::abs(Speed) > kRestingSpeed ? Speed * std::pow(kGlide, Time::RealDelta()) : 0;
  Scroll(Speed * Time::RealDelta());
}

void UiScrollView::Arrange(Placement& placement) { placement.Clip = placement.Bounds(); }

void UiScrollView::OnPress(Vec2 point) {
  Finger = point.X;
  Speed = 0;
}

void UiScrollView::OnDrag(Vec2 point) {
  const float distance = point.X - *std::exchange(Finger, point.X);
  if (Time::RealDelta() > 0) Speed = Lerp(Speed, distance / Time::RealDelta(), kSpeedBlend);
  Scroll(distance);
}

void UiScrollView::Scroll(float distance) {
  const Rect view = Layout::OnScreen(*Content->Self().Parent()).Area;
  const Rect row = Content->AreaIn(view);
  const float left = Content->PlaceIn(view).X + row.Min.X;
  const float hidden = std::max(0.0f, row.Size().X - view.Size().X);
  Content->Position.X += std::clamp(left + distance, view.Min.X - hidden, view.Min.X) - left;
}
