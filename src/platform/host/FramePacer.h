#pragma once

#include <optional>

/// Picks sixty frames a second out of whatever moments a display offers, and says how long each one lasts.
class FramePacer {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  /// After a stall the game goes on as if no more than this had passed.
  static constexpr float kLongestFrameSeconds = 0.1f;

  /// The length of the frame to run at `now` (seconds, on any steady clock), or nothing if none is due yet.
  std::optional<float> Tick(double now);

  /// Forgets the past, for when the game has been held.
  void Restart() { Last.reset(); }

 private:
  std::optional<double> Last;
  double Due = 0;

  /// Whether a moment has been passed over since the last frame, which shows that the machine keeps up.
  bool Waited = false;
};
