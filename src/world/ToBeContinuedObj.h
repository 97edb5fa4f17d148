#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;

/// The card that ends the trial, and starts it over on a tap or after a while.
class ToBeContinuedObj : public Component {
 public:
  static void Describe(Schema<ToBeContinuedObj>& schema);

  void ToBeTap();

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<CanvasGroup> Fade;

  /// Real seconds.
  double ElapsedTime = 0;
};
