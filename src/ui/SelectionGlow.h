#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;
class UiImage;

/// Shows its object, gently pulsing, while a frame is in the colour of the selection.
class SelectionGlow : public Component {
 public:
  Ref<UiImage> Frame;

  static void Describe(Schema<SelectionGlow>& schema);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<CanvasGroup> Group;
  float SelectedSeconds = 0;
};
