#pragma once

#include "platform/widgets/UiRect.h"

/// Keeps the bag's row as wide as its slots.
class ContentsSizeFitter : public Component {
 private:
  static constexpr float kSlotWidth = 120;

  void OnCreate() override { Row = Require<UiRect>(); }
  void OnFrame() override { Row->Size.X = kSlotWidth * static_cast<float>(Self().ChildCount()); }

  Ref<UiRect> Row;
};
