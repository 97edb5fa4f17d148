/*
 * Draws the frame rate as a line that moves with the camera, coloured by the average. Two lists of
 * equal length hold the samples, one as heights and one as plain rates, and each frame drops the
 * oldest from the front of both and adds the newest at the back.
 */
#include "core/develop/FrameLine.h"

#include <numeric>

#include "core/FrameRateChecker.h"
#include "core/MainManager.h"
#include "core/ZoomCamera2D.h"
#include "platform/render/LineRenderer.h"

namespace {

// World units.
constexpr float kSampleWidth = 1.0f / 120;
// A rate of 60 stands 0.6 units above the graph's bottom.
constexpr float kRateHeight = 0.01f;

// The list must not be empty; its length stays the same.
template <class T>
void Shift(std::vector<T>& samples, T newest) {
  samples.erase(samples.begin());
  samples.push_back(newest);
}

Color ColorOfRate(float rate) {
  // An average of 52 is yellow, and one of 49.9 is red.
  if (rate >= 55) return {0, 1, 0};
  return rate >= 50 ? Color{1, 1, 0} : kRed;
}

}  // namespace

void FrameLine::OnCreate() {
  if (MainManager::Instance->buildmode != MainManager::BuildMode::Develop) return Self().Destroy();
  LineRen = Require<LineRenderer>();
  LineRen->Points.resize(CheckCount);
  // Filled to full length at once, so that OnFrame can index every point from the start.
  LinePos.assign(CheckCount, {Min_X, Min_Y});
  FrameRateAverageList.assign(CheckCount, FrameRateWindow::kFullRate);
}

void FrameLine::OnFrame() {
  const auto rate = static_cast<float>(FrameRateChecker::FinalFrame);
  Shift(LinePos, {Min_X, Min_Y + rate * kRateHeight});
  Shift(FrameRateAverageList, rate);

  const Vec2 camera = ZoomCamera2D::Instance->Position();
  for (int i = 0; i < CheckCount; ++i) {
    LineRen->Points[i] = camera + LinePos[i] + Vec2{static_cast<float>(i) * kSampleWidth, 0};
  }
  const float sum = std::accumulate(FrameRateAverageList.begin(), FrameRateAverageList.end(), 0.0f);
  LineRen->Tint = ColorOfRate(sum / static_cast<float>(CheckCount));
}
