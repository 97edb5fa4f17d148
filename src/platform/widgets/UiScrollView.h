#pragma once

#include "platform/widgets/PressTarget.h"

class UiRect;

/// Shows what is under it through its own rectangle, and lets a finger drag or fling a wider row sideways.
class UiScrollView : public PressTarget {
 public:
  /// Kept across its parent, or against the parent's left edge while it is narrower.
  Ref<UiRect> Content;

  static void Describe(Schema<UiScrollView>& schema);

 private:
  void OnEnable() override { Speed = 0; }
  void OnFrame() override;
  void Arrange(Placement& placement) override;
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(bool) override { Finger.reset(); }
  bool TakesOverDrags() const override { return true; }

  void Scroll(float distance);

  /// Where the finger was last frame, while there is one.
  std::optional<float> Finger;

  /// Canvas units a real second.
  float Speed = 0;
};
