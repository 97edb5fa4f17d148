#pragma once

#include "platform/scene/Component.h"
#include "ui/HoldTimer.h"

class UiImage;

/// Skips the staff roll after a long press anywhere, for a player who has seen it through once.
class EndRollCanvas : public Component {
 public:
  /// The skip has fired, or there is nothing left to skip.
  static inline bool SkipEnter = false;

  static void Describe(Schema<EndRollCanvas>& schema);

 private:
  void OnEnable() override { SkipEnter = false; }
  void OnFrame() override;

  Ref<UiImage> FillImage;

  /// Shown while a press would count.
  Ref<Object> Prompt;

  /// How many ordinary confirmations long the press is.
  float SkipTime = 3;
  HoldTimer Hold;
};
