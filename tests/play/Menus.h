#pragma once

#include <string_view>

#include "platform/math/Random.h"
#include "platform/math/Vec2.h"

class Finger;

/// Works the windows, taking a person's time over each. It goes only by what is on the screen, so it can take over at
/// any moment.
class Menus {
 public:
  Menus(Finger& finger, uint64_t seed) : Hand(finger), Whim(seed) {}

  /// Queues the next touch for the window in front. False if none is open.
  bool Answer();

  /// Holds one of the in-run buttons until it fires.
  void Hold(std::string_view path);

 private:
  bool AnswerPicker();
  bool AnswerCards();
  bool AnswerCompare();
  bool AnswerBag();
  bool AnswerPrompts();

  void Touch(Vec2 point, float seconds);
  void Tap(std::string_view path);
  void ScrollBag(float pixels);

  Finger& Hand;
  Dice Whim;
};
