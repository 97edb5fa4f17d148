#pragma once

#include "core/FrameRateWindow.h"
#include "platform/scene/Component.h"

/// Switches to the light graphics, once, when the game stays slow.
class FrameFixer : public Component {
 private:
  void OnFrame() override;
  void LowerGraphics();

  FrameRateWindow Window;
  int FinalFrame = 0;

  // Game seconds spent slow, and fast.
  double LowerFrameCount = 0;
  double HighFrameCount = 0;
};
