#pragma once

#include "platform/scene/Component.h"

/// Shifts a background layer by half its height, to show the seam of a tile while it is being drawn.
class TestScroll : public Component {
 private:
  void OnFirstFrame() override;
};
