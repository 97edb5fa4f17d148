/*
 * Turns a finger's place along the handle's parent into a value, and the value into the handle's
 * anchor and the image's fill. `Arrange` reads the value anew each time, so one set by code shows
 * too.
 */
#include "platform/widgets/UiSlider.h"

#include "platform/scene/Schema.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiRect.h"

void UiSlider::Describe(Schema<UiSlider>& schema) {
  schema.Field("Min", &UiSlider::Min)
      .Field("Max", &UiSlider::Max)
      .Field("Value", &UiSlider::Value)
      .Field("Handle", &UiSlider::Handle)
      .Field("Fill", &UiSlider::Fill)
      .Field("Changed", &UiSlider::Changed)
      .Check([](const UiSlider& slider) {
        if (slider.Min >= slider.Max) throw ContentError("a slider's Min must lie below its Max");
        if (!slider.Handle || !slider.Fill) throw ContentError("a slider needs a Handle and a Fill");
      });
}

void UiSlider::Arrange(Placement&) {
  // The check in `Describe` keeps the divisor above zero.
  const float share = Clamp01((Value - Min) / (Max - Min));
  Handle->Anchor.X = share;
  Fill->FillAmount = share;
}

void UiSlider::OnDrag(Vec2 point) {
  const Placement track = Layout::OnScreen(*Handle->Self().Parent());
  // The point is in the slider's own units, so it goes through the screen to reach the track's.
  const Vec2 onTrack = track.ToLocal(Layout::OnScreen(Self()).Transform.Point(point));
  const float share = track.Area.FractionOf(onTrack).X;
  // The far end gives exactly `Max`, without rounding.
  const float value = share >= 1 ? Max : Lerp(Min, Max, share);
  if (std::exchange(Value, value) != value) Changed.Invoke();
}
