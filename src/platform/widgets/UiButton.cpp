/*
 * Keeps whether a finger holds the button and lets `OnFrame` turn that into a depth, which
 * `Arrange` shows as scale and tint.
 */
#include "platform/widgets/UiButton.h"

#include "platform/scene/Schema.h"

namespace {

/// Canvas units that the longer side loses, so that a large panel moves no more than a small key.
constexpr float kSink = 8;
constexpr Color kPressedTint{0.84f, 0.84f, 0.9f, 1};
constexpr float kRiseSeconds = 0.12f;

}  // namespace

void UiButton::Describe(Schema<UiButton>& schema) {
  schema.Field("Down", &UiButton::Down)
      .Field("Up", &UiButton::Up)
      .Field("Click", &UiButton::Click)
      .Field("Feedback", &UiButton::Feedback);
}

// Sinks at once but rises evenly in real time: half the depth is left after 0.06 seconds.
void UiButton::OnFrame() { Depth = Held ? 1 : MoveToward(Depth, 0, Time::RealDelta() / kRiseSeconds); }

void UiButton::Arrange(Placement& placement) {
  if (!Feedback || Depth == 0) return;
  const Vec2 size = placement.Area.Size();
  // A side of 200 gives 0.96 when fully pressed. The `kSink` in the maximum keeps the divisor
  // above zero and the scale from going negative.
  const float scale = 1 - Depth * kSink / std::max({size.X, size.Y, kSink});
  // The shift keeps the middle in place wherever the pivot lies.
  placement.Transform = placement.Transform * Affine::From(placement.Area.Centre() * (1 - scale), 0, {scale, scale});
  placement.Tint = placement.Tint * Lerp(kWhite, kPressedTint, Depth);
}

void UiButton::OnPress(Vec2) {
  Held = true;
  Down.Invoke();
}

void UiButton::OnRelease(bool isClick) {
  Held = false;
  Up.Invoke();
  if (isClick) Click.Invoke();
}
