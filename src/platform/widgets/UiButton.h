#pragma once

#include "platform/widgets/Binding.h"
#include "platform/widgets/PressTarget.h"

/// Calls methods by name when its rectangle is pressed, let go and clicked.
class UiButton : public PressTarget {
 public:
  Binding Down;

  /// Follows every `Down`, also when the game loses the focus or the button is put away under the finger.
  Binding Up;
  Binding Click;

  /// It sinks and darkens under the finger, with all that is under it.
  bool Feedback = true;

  static void Describe(Schema<UiButton>& schema);

 private:
  void OnEnable() override { Depth = 0; }
  void OnFrame() override;
  void Arrange(Placement& placement) override;
  void OnPress(Vec2 point) override;
  void OnRelease(bool isClick) override;

  bool Held = false;

  /// From 0 at rest to 1 pressed in.
  float Depth = 0;
};
