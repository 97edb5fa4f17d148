#pragma once

#include <optional>

#include "platform/math/Random.h"
#include "platform/math/Vec2.h"

class Finger;
class Route;
class Threats;

/// Moves the archer. It pictures where each gesture would take her, and makes the one that best trades the way to go
/// against the danger on it. Its hand has a person's pace, and is not quite true.
class Flight {
 public:
  /// What she would do if nothing were in her way.
  enum class Wish { Travel, Charge, Shoot };

  struct Intent {
    Wish Wants = Wish::Travel;

    /// Below 0 she looks for danger.
    float Caution = 1;
  };

  Flight(const Route& route, const Threats& threats, uint64_t seed) : Way(route), Dangers(threats), Hand(seed) {}

  /// Queues one gesture for a finger that is not busy.
  void Steer(Finger& finger, const Intent& intent);

 private:
  /// In the air a hold hovers and charges, and a tap shoots; on the ground a tap jumps.
  enum class Gesture { Rest, Hold, Tap, Flick };

  struct Move {
    Gesture How = Gesture::Rest;

    /// Before the finger is free again.
    int Frames = 0;

    /// Of a flick's dash.
    float Angle = 0;
  };

  /// Nothing for a move that cannot be made now.
  std::optional<float> CostOf(const Move& move, const Finger& finger, const Intent& intent);
  float CostOfPath(const Move& move, int leadFrames, float caution) const;
  static float Preference(const Move& move, Wish wish);
  void Make(const Move& move, Finger& finger);

  const Route& Way;
  const Threats& Dangers;
  Dice Hand;
};
