#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/math/Random.h"
#include "platform/scene/Faults.h"

/// Breaks a step of a running routine or component now and then, as a bug would: about once in every 10 to 30
/// seconds of play it picks a frame step, a press, a routine as it starts or as it goes on, and throws from a place
/// inside it, and now and then it throws once more while a fallback undoes what the first one left.
class Gremlin : public FaultMaker {
 public:
  explicit Gremlin(uint64_t seed);

  /// Before each frame, with the outing's count of them.
  void AtFrame(uint64_t frame);

  std::optional<int> Pick(const FaultPlace& place) override;
  bool Spares(const FaultPlace& place) const override;
  void Missed() override;
  std::string Made() override;

  /// What each fault made says, so that it can be told from one that the game raised by itself.
  static bool IsMade(std::string_view fault);

  int FaultsMade = 0;
  int InFallbacks = 0;

  /// The latest fault made: its number, its frame and its place.
  std::string Latest;

 private:
  struct Aim {
    FaultPlace::Kind What;
    int Index;
  };

  void TakeAim();
  void RestUntilNext();

  Dice Whim;
  uint64_t Frame = 0;
  uint64_t Due = 0;
  std::optional<Aim> Aiming;

  /// By kind, in this frame and in the one before.
  std::array<int, 4> Seen{};
  std::array<int, 4> SeenBefore{};

  std::string Picked;
  bool PickedFallback = false;
};
