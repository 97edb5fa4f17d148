#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/math/Random.h"
#include "play/Finger.h"

/// One fit of mischief: taps, holds and drags with up to three fingers, a window that changes its size and loses the
/// focus, and frames of any length. Each monkey has a temper of its own, which its seed decides.
class Monkey {
 public:
  explicit Monkey(uint64_t seed);

  /// Touches the screen for the frame to come, and says how many seconds that frame lasts.
  float Step();

  /// Lifts every finger, wherever it is.
  void LetGo();

 private:
  void Gesture(Finger& finger);
  void DisturbTheWindow();
  float FrameSeconds();
  Vec2 Aim();
  Vec2 AnyFraction();
  bool OneIn(int count) { return Whim.Below(count) == 0; }

  Dice Whim;
  std::vector<Finger> Hand;

  /// The share of its touches that go for a widget.
  float Curiosity;

  /// By name. It goes for only some widgets, or it would spend its life in the pause window.
  std::map<std::string, bool> Likes;

  /// The most frames that a finger rests between gestures.
  int Patience;
  bool Stutters;
};
