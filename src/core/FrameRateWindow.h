#pragma once

/// Measures the frame rate over windows of half a second.
class FrameRateWindow {
 public:
  static constexpr int kFullRate = 60;

  /// Counts this frame and gives the rate so far. A rate that is too low to be believed, or all but full, is 60.
  int Measure();

 private:
  float FrameCount = 0;
  double PrevTime = 0;
};
