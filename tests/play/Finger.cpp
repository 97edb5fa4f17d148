/*
 * Plays out one queued event per call, turning points into the screen fractions that InputState
 * takes.
 */
#include "play/Finger.h"

#include "platform/input/Input.h"
#include "platform/math/Rect.h"

void Finger::Step() {
  if (Queue.empty()) return;
  const Event event = Queue.front();
  Queue.pop_front();

  InputState& input = InputState::Current();
  const Rect screen{{}, Screen::PointerSize()};
  switch (event.What) {
    case Action::Down:
      Down = true;
      return input.FingerDown(Id, Place = screen.FractionOf(event.Point));
    case Action::Move:
      return input.FingerMove(Id, Place = screen.FractionOf(event.Point));
    case Action::Up:
      Down = false;
      // A lift has no point of its own, so it happens where the last press or move was.
      return input.FingerUp(Id, Place);
    case Action::Rest:
      return;
  }
}
