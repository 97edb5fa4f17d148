#pragma once

#include "platform/math/Random.h"

/// What might have happened anyway, but seldom does while a monkey plays: an enemy falls, the archer is on her last
/// life, she stands by something that she can use, or a window of the base opens. It brings the game's turning points
/// under the monkey's fingers.
class Luck {
 public:
  explicit Luck(uint64_t seed);

  /// Before each frame.
  void Step();

 private:
  enum class Kind { None, Victory, Defeat, Errand };

  void FellAnEnemy();
  void OpenAWindowOfTheBase();
  void GoToSomethingUsable();

  Dice Whim;
  Kind Fate;
};
