#pragma once

#include "platform/scene/Component.h"

class UiRect;
class UiText;

/// One floating message, which rises slowly until its time is up.
class FlyTextObj : public Component {
 public:
  void Show(std::string_view message, Color color, float seconds);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<UiRect> Rect;
  Ref<UiText> text;

  // Game seconds left, and lived.
  double ElaseTime = 1.5f;
  float MoveDis = 0;
  Vec2 _vec;
};
