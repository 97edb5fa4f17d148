#pragma once

#include <deque>

#include "platform/math/Vec2.h"

/// One finger on the screen. Gestures are queued, and played out at one event a frame. Points are measured as touches
/// are: on a screen 720 wide, from the lower left.
class Finger {
 public:
  explicit Finger(int id = 0) : Id(id) {}

  void Press(Vec2 point) { Queue.push_back({Action::Down, point}); }
  void MoveTo(Vec2 point) { Queue.push_back({Action::Move, point}); }
  void Lift() { Queue.push_back({Action::Up}); }
  void Rest(int frames) { Queue.insert(Queue.end(), frames, {Action::Rest}); }

  /// Drops what is queued, and leaves the screen at the next step.
  void LetGo() { Queue.assign(1, {Action::Up}); }

  bool IsBusy() const { return !Queue.empty(); }

  /// As of the last event played.
  bool IsDown() const { return Down; }

  /// Hands the next event to the engine, for its next frame.
  void Step();

 private:
  enum class Action { Down, Move, Up, Rest };

  struct Event {
    Action What;
    Vec2 Point;
  };

  int Id;
  std::deque<Event> Queue;
  bool Down = false;

  /// A fraction of the screen.
  Vec2 Place;
};
