#pragma once

#include "platform/scene/Component.h"

/// Shows the widgets on and under its object over the world, later children in front. Its rectangle is a centred
/// column 720 units wide: 1280 high, or more on a screen that is taller than 9:16. A canvas under another keeps its
/// place and its alpha there, and only has an order of its own.
class Canvas final : public Component {
 public:
  static constexpr Vec2 kReferenceSize{720, 1280};

  /// Higher orders lie in front.
  int Order = 0;

  static void Describe(Schema<Canvas>& schema);

  /// Screen pixels to a canvas unit.
  static float Scale();

 private:
  void OnEnable() override;
  void OnDisable() override;
};
