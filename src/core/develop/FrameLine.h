#pragma once

#include "platform/scene/Component.h"

class LineRenderer;

/// The develop build's graph of the last three seconds' frame rate.
class FrameLine : public Component {
 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<LineRenderer> LineRen;
  std::vector<Vec2> LinePos;
  std::vector<float> FrameRateAverageList;

  // The graph's corner, from the camera.
  float Min_Y = 1.7f;
  float Min_X = -1;
  int CheckCount = 180;
};
