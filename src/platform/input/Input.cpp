/*
 * Replays the host's queued events into per-frame touches. Each frame first drops the fingers
 * released in the last one and clears the presses, then applies events in order until one has to
 * wait; that one and all behind it stay queued.
 */
#include "platform/input/Input.h"

#include <algorithm>

void InputState::BeginFrame() {
  Keys = QueuedKeys;
  QueuedKeys.clear();

  std::erase_if(Touches, [](const Touch& touch) { return touch.Released; });
  for (Touch& touch : Touches) touch.Pressed = false;

  auto next = Queue.begin();
  while (next != Queue.end() && Apply(*next)) ++next;
  Queue.erase(Queue.begin(), next);

  const auto primary = std::find_if(Touches.begin(), Touches.end(), [](const Touch& touch) { return touch.Primary; });
  // With no primary finger the flags fall back to false and only the position is kept.
  Pointer = primary != Touches.end() ? *primary : Touch{.Position = Pointer.Position};
}

bool InputState::Apply(const Event& event) {
  const auto any = [this](bool Touch::*flag) {
    return std::any_of(Touches.begin(), Touches.end(), [flag](const Touch& touch) { return touch.*flag; });
  };

  if (event.What == Action::Cancel) {
    if (any(&Touch::Pressed)) return false;
    for (Touch& touch : Touches) {
      // A finger that the player had already lifted in this frame does not count as cancelled.
      touch.Cancelled = !touch.Released;
      touch.Released = true;
    }
    return true;
  }

  const Vec2 position = event.Place * Screen::PointerSize();
  const auto touch = std::find_if(Touches.begin(), Touches.end(), [&](const Touch& t) { return t.Id == event.Id; });
  if (event.What == Action::Down) {
    // A lifted finger keeps its entry, and perhaps the lead, until the next frame drops it.
    if (any(&Touch::Released)) return false;
    if (touch == Touches.end() && (MultiTouch || Touches.empty())) {
      Touches.push_back({.Id = event.Id, .Position = position, .Pressed = true, .Primary = !any(&Touch::Primary)});
    }
    return true;
  }

  if (touch == Touches.end() || touch->Released) return true;

  // The game sees a press where it began before it sees what follows.
  if (touch->Pressed) return false;
  touch->Position = position;
  touch->Released = event.What == Action::Up;
  return true;
}
