#pragma once

#include "platform/scene/Component.h"

class UiText;

/// One damage number: it stands for a moment, then drifts up and fades.
class DamagePop : public Component {
 public:
  void Show(int value, Color color);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  Ref<UiText> PopText;
  Color BeforeColor = kWhite;
  Color AfterColor = kClearWhite;
  float EffectSpeed = 2;
  float EffectWaitTime = 0.3f;
  double TimeElapsed = 0;

  /// World units per second.
  Vec2 MovePos{0, 0.2f};
};
