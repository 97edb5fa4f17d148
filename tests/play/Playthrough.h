#pragma once

#include <optional>
#include <string>

#include "play/Pilot.h"
#include "play/Report.h"
#include "support/TestGame.h"

/// One road through the game, from an empty save until the player is back at the start. A seed always gives the same
/// run.
class Playthrough {
 public:
  /// The road that the command line calls "true-ending", "bad-ending" or "trial".
  static std::optional<Road> RoadNamed(std::string_view name);

  Playthrough(uint64_t seed, Road road);

  /// Plays one frame. False once the road has come to its end, or has failed.
  bool Step();

  TestGame Game;
  Report Figures;

  /// Empty unless the player got stuck, came to the wrong end or met faulty content.
  std::string Failure;

 private:
  bool HasSeenTheEnding() const;
  bool IsBackAtTheStart() const;
  void WatchProgress();

  Road Way;
  Pilot Player;
  bool HasSetOut = false;
  bool SawEnding = false;

  // What last counted as progress, and when in real seconds.
  size_t StageCount = 0;
  int DamageDealt = 0;
  double LastProgress = 0;
};
