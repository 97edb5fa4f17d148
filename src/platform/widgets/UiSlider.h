#pragma once

#include "platform/widgets/Binding.h"
#include "platform/widgets/PressTarget.h"

class UiImage;
class UiRect;

/// A value that follows the finger from left to right.
class UiSlider : public PressTarget {
 public:
  float Min = 0;
  float Max = 1;
  float Value = 0;

  /// Slides across its parent, whose width is thus the range.
  Ref<UiRect> Handle;

  /// Filled up to the handle.
  Ref<UiImage> Fill;

  /// Called when the player has changed the value, not when code has.
  Binding Changed;

  static void Describe(Schema<UiSlider>& schema);

 private:
  void Arrange(Placement& placement) override;
  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;
};
