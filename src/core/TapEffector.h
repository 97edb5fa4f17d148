#pragma once

#include "platform/scene/Component.h"

/// Plays the tap effect wherever the pointer comes down.
class TapEffector : public Component {
 private:
  void OnFrame() override;
};
