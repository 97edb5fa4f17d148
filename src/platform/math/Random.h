#pragma once

#include <cstdint>
#include <iterator>

#include "platform/Service.h"

/// A seeded stream of numbers (SplitMix64) that is the same on every machine.
class Dice {
 public:
  explicit Dice(uint64_t seed) : State(seed) {}

  /// From `low` to `high`, both included.
  int Int(int low, int high) { return low + Below(high - low + 1); }

  /// From 0 to `count` - 1; 0 when there is nothing to choose from.
  int Below(int count) { return count > 0 ? static_cast<int>(Next() * static_cast<uint64_t>(count) >> 32) : 0; }

  /// From `low` to `high`, both included.
  float Float(float low, float high) {
    constexpr uint32_t kSteps = (1 << 24) - 1;
    return low + (high - low) * (static_cast<float>(Next() & kSteps) / kSteps);
  }

 private:
  uint32_t Next() {
    uint64_t bits = State += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
  }

  uint64_t State;
};

/// Looks have dice of their own, so that a seed gives the same game with or without a screen.
struct RandomStreams : Service<RandomStreams> {
  explicit RandomStreams(uint64_t seed) : Game(seed), Looks(~seed) {}

  Dice Game;
  Dice Looks;
};

/// Draw into named values one at a time: the order in which a call's arguments are evaluated differs by compiler.
namespace Random {

/// From `low` to `high`, both included.
inline int Int(int low, int high) { return RandomStreams::Current().Game.Int(low, high); }

/// From 0 to `count` - 1.
inline int Below(int count) { return RandomStreams::Current().Game.Below(count); }

/// From `low` to `high`, both included.
inline float Float(float low, float high) { return RandomStreams::Current().Game.Float(low, high); }

/// True that many times in a hundred.
inline bool Chance(int percent) { return Below(100) < percent; }

/// One entry of a list that is not empty.
auto Pick(const auto& list) { return *std::next(std::begin(list), Below(static_cast<int>(std::size(list)))); }

/// For what is only seen and never changes the game.
inline Dice& Looks() { return RandomStreams::Current().Looks; }

}  // namespace Random
