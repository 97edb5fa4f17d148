#pragma once

#include <optional>

/// Runs sixty frames a second on a display that refreshes at any rate, and picks the moment that each refresh shows:
/// a refresh between two frames shows the scene on its way from the one to the other, so motion is even at 75 Hz as
/// at 120. A host that cannot wait for the display shows only the frames, each as it stands.
class FramePacer {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  /// After a stall the game goes on as if no more than this had passed.
  static constexpr float kLongestFrameSeconds = 0.1f;

  /// A display that seems faster than this does not wait for its refreshes, and is drawn no faster.
  static constexpr double kFastestRefreshes = 300;

  struct Refresh {
    /// The length of a frame to run before drawing, or nothing if the last one still reaches past this refresh.
    std::optional<float> Frame;

    /// The moment to draw, from where the frame before the last left the scene (0) to where the last did (1).
    float Shown = 1;

    bool operator==(const Refresh&) const = default;
  };

  /// `refreshes` says whether the host draws at each of the display's refreshes, or only when a frame runs.
  explicit FramePacer(bool refreshes) : Refreshes(refreshes) {}

  /// What to draw at `now`, in seconds on any steady clock, when the display refreshes or the host is ready; or
  /// nothing if it is too soon.
  std::optional<Refresh> Tick(double now);

  /// Forgets the time that the next refresh has waited beyond one refresh, for when the game has been held.
  void Restart() { Resumed = true; }

 private:
  static float ShownAt(double behind);

  /// Evens out the moments at which the display is said to refresh, and returns the seconds since the last one.
  double Advance(double now);

  bool Refreshes;
  bool Started = false;
  bool Resumed = false;

  /// The display's clock: when the last refresh came, by the clock itself and as evened out, and the seconds
  /// between refreshes, once two have been seen. Where only frames are shown, it is not evened out.
  double Measured = 0;
  double Even = 0;
  std::optional<double> Period;

  /// The refreshes that the clock has followed since it last started afresh.
  int Followed = 0;

  /// How far the moment shown has passed the moment that the last frame reached, in seconds. It is below 0 while
  /// that frame is still ahead of the display.
  double Behind = 0;
};
