#pragma once

#include <cstdint>

#include "platform/Service.h"

/// The two clocks: real time, and game time, which is real time multiplied by the time scale.
struct Clock : Service<Clock> {
  /// Seconds of one physics step, and of one frame in normal play.
  static constexpr float kStep = 1.0f / 60;

  /// Far more than any rounding and far less than a frame, so that a timer of 0.05 s always lasts three frames.
  static constexpr double kSlack = 1e-4;

  void BeginFrame(float realSeconds);

  /// True while the frame owes another physics step; `Delta` is the step's length until it answers false.
  bool NextPhysicsStep();

  /// Whether what moves only in physics steps is drawn between the last two of them, since frames outnumber steps.
  bool IsSlowMotion() const { return Scale > 0 && Scale < 1; }

  /// In slow motion, how far the moment drawn is between the last two physics steps. It trails the game by a step
  /// less a frame, the least that leaves every moment of a frame between two steps that have been taken.
  float StepBlend() const;

  /// The game time of the moment drawn.
  double ShownNow() const { return Now - (1 - Shown) * FrameDelta; }

  /// The moment drawn, from the end of the frame before this one (0) to the end of this one (1). A display that
  /// refreshes faster than the frames come shows several moments of each.
  float Shown = 1;

  /// The picture being composed, new for each, and 0 while none is. Nothing moves while it is, so what it works out
  /// of where things are drawn holds until it is done.
  uint64_t Picture = 0;

  float Scale = 1;
  float Delta = 0;
  float RealDelta = 0;
  double Now = 0;
  double RealNow = 0;
  uint64_t Frame = 0;
  uint64_t PhysicsSteps = 0;
  bool InPhysicsStep = false;

 private:
  float FrameDelta = 0;
  double Unstepped = 0;
};

namespace Time {

/// Game seconds of this frame, or of this physics step.
inline float Delta() { return Clock::Current().Delta; }
inline float RealDelta() { return Clock::Current().RealDelta; }

/// Real seconds since start-up.
inline double RealNow() { return Clock::Current().RealNow; }

inline float Scale() { return Clock::Current().Scale; }
inline bool IsStopped() { return Scale() == 0; }

/// Whether a timer that adds up the frames' game seconds has run for at least `seconds` (≥). It then lasts a whole
/// number of frames, the same as a routine's wait for that time, however the sum was rounded. Such a timer adds up in
/// `double`: a `float` sum of frames drifts past the slack in under twenty seconds.
inline bool HasElapsed(double elapsed, double seconds) { return elapsed >= seconds - Clock::kSlack; }

/// Whether it has run for more than `seconds` (>). Where `seconds` is a whole number of frames, that is one frame after
/// `HasElapsed`; elsewhere it is the same frame.
inline bool HasExceeded(double elapsed, double seconds) { return elapsed > seconds + Clock::kSlack; }

/// Whether a timer that counts down the seconds left is at 0 or below (≤ 0), so that one which runs while it is above
/// 0 has ended.
inline bool HasRunOut(double left) { return HasElapsed(0, left); }

/// Adds `seconds` to a timer that starts again each time it has run for `period`, and says whether it just did.
/// `ends` is `HasElapsed` or `HasExceeded`, whichever the timer keeps.
inline bool Lap(double& timer, double period, double seconds, bool (*ends)(double, double)) {
  timer += seconds;
  if (!ends(timer, period)) return false;
  timer = 0;
  return true;
}

/// Changes how long the following frames are in game time.
inline void SetScale(float scale) { Clock::Current().Scale = scale; }

}  // namespace Time
