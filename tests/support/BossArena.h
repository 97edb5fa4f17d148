#pragma once

#include "support/TestGame.h"

class EnemyBase;
class EnemyLaser;

/// The real game at the start of a boss's intro, with an archer who cannot be hurt.
class BossArena : public TestGame {
 public:
  enum class Visit { Floor, Training };

  Ref<EnemyBase> Boss;

  /// The last boss has no floor of her own, and can only be met here in training.
  BossArena(int area, Visit visit, const GameOptions& options = {});

  /// Waits out the intro, up to the frame in which the first pattern starts.
  void AwaitBattle();

  /// Waits until the boss can be hurt, and empties its gauge with one hit.
  void BreakGauge();

  /// Stops what the boss is doing, clears the air and starts one of its patterns.
  void StartPattern(int number);

  /// How many patterns the boss has chosen so far.
  int PatternsChosen() const;

  /// The boss's lasers that are out of the pool.
  std::vector<Ref<EnemyLaser>> Lasers() const;
};
