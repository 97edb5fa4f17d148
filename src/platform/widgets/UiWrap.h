#pragma once

#include <vector>

#include "platform/widgets/Widget.h"

/// Lays its object's rectangle round what other objects draw, with a margin, so that an image on it backs them as
/// they grow and shrink. While none of them draws anything, neither does its object. Not for one above it.
class UiWrap : public Widget {
 public:
  std::vector<Ref<Object>> Around;
  Vec2 Margin;

  static void Describe(Schema<UiWrap>& schema);

 private:
  void Arrange(Placement& placement) override;
};
