#pragma once

#include <span>
#include <vector>

#include "enemies/bosses/BossWaits.h"
#include "platform/scene/Component.h"

class EnemyBase;

/// What a boss does in one phase.
struct BossPhase {
  /// In the order in which they fill the bag. Number n is the boss's described routine "AttackPattern_n".
  std::vector<int> Patterns;

  /// The place in `Patterns` of the one that opens the phase.
  int Opener = 0;
};

/// The course of a boss's fight: the messages that `EnemyBase` sends, the phase, and the shuffle bag of patterns.
/// Every boss holds it as `Fight`, with its `Phase`, test switches, `SubPattern`, bag, `AttackPatternReload`,
/// `RandomAttackSelect`, `PhaseChange`, the first steps of `AttackReset` and the intro's routines.
///
/// A boss includes this in its schema and itself describes "PhaseReset", "DestroyReset", its patterns and, unless it
/// has a `BossRig`, "ReadyMotionCoroutine". What it describes itself takes the place of what its members describe,
/// wherever it stands in its schema.
class BossFight {
 public:
  /// Every pattern that ends hands over to `TestAttackPattern`, not to one from the bag.
  bool TestAttackMode = false;
  int TestAttackPattern = 0;
  int Phase = 1;

  /// Side routines fire while this is on.
  bool SubPattern = false;
  Ref<EnemyBase> enemybase;

  /// The patterns that have not run since the last refill.
  std::vector<int> AttackPatternList;

  static void Describe(Schema<BossFight>& schema);

  /// For the boss's creation step. `phases` must outlive the boss.
  void Attach(Component& boss, std::span<const BossPhase> phases);

  void AttackPatternReload();

  /// Refills the bag for the current phase and starts its opener.
  void OpenPhase();
  void StartOpener();

  /// Starts the next pattern: any that is left in the bag, or the first of a new filling.
  void DrawPattern();

  /// The usual last step of a pattern: widens the view and draws the next.
  void RandomAttackSelect();

  /// Ends the boss's lasers, raises the phase, stops every routine and calls the boss's "PhaseReset".
  void PhaseChange();

  /// The first step of every "DestroyReset": stops every routine, so that the fight is over whatever else of the
  /// fall fails.
  void End();

  /// Lights the gem.
  Routine WaitMotionCoroutine();

  /// The two jolts of a boss that unfolds, for its "ReadyMotionCoroutine". The second has begun when this ends.
  static Routine Unfold();

  /// The breath between "BattleStart" and the first pattern.
  static Routine AwaitBattle();
  Routine BattleStartCoroutine();

  /// The first step of a pattern's reset: the side routines stop, and the boss takes a breath.
  Routine AttackReset();

 private:
  const BossPhase* CurrentPhase() const;
  void StartFromBag(int place);
  void StartPattern(int number);

  Ref<Component> Boss;
  std::span<const BossPhase> Phases;
};
