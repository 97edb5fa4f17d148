#pragma once

#include "platform/widgets/Widget.h"

/// Fades its object with all under it, and can let presses pass through them. Fading alone does not.
class CanvasGroup : public Widget {
 public:
  float Alpha = 1;
  bool TakesPresses = true;

  static void Describe(Schema<CanvasGroup>& schema);

 private:
  void Arrange(Placement& placement) override;
};
