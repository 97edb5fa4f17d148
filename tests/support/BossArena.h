#pragma once

#include "support/TestGame.h"

class EnemyBase;
class EnemyLaser;

/// The real game at the start of a boss's intro, with an archer who cannot be hurt.
class BossArena : public TestGame {
 public:
  enum class Visit { Floor, Training };

  Ref<EnemyBase> Boss;

  /// The last boss's floor is the arrival in her area, with every gemstone.
  BossArena(int area, Visit visit, const GameOptions& options = {});

  /// Waits out the intro, up to the frame in which the first pattern starts.
  void AwaitBattle();

  /// Jumps and shoots from where she stands. False if no arrow has hurt the boss after twenty seconds.
  bool ArcherHits();

  /// Waits until the boss can be hurt, and empties its gauge with one hit.
  void BreakGauge();

  /// Stops what the boss is doing, clears the air and starts one of its patterns. The last boss's phase
  /// openers are not patterns, and are waited out.
  void StartPattern(int number);

  /// How many patterns the boss has chosen so far.
  int PatternsChosen() const;

  /// The boss's lasers that are out of the pool.
  std::vector<Ref<EnemyLaser>> Lasers() const;
};
