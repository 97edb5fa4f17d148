#include "play/Finger.h"

#include "platform/input/Input.h"
#include "platform/math/Rect.h"

namespace {

constexpr int kFingerId = 0;

}  // namespace

void Finger::Step() {
  if (Queue.empty()) return;
  const Event event = Queue.front();
  Queue.pop_front();

  InputState& input = InputState::Current();
  const Rect screen{{}, Screen::PointerSize()};
  switch (event.What) {
    case Action::Down:
      Down = true;
      return input.FingerDown(kFingerId, Place = screen.FractionOf(event.Point));
    case Action::Move:
      return input.FingerMove(kFingerId, Place = screen.FractionOf(event.Point));
    case Action::Up:
      Down = false;
      return input.FingerUp(kFingerId, Place);
    case Action::Rest:
      return;
  }
}
