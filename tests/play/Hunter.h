#pragma once

#include "platform/math/Random.h"
#include "platform/scene/Object.h"
#include "play/Flight.h"

class EnemyBase;

/// Fights with the game's own aim, which goes to the nearest target: it picks a quarry, finds the places from which
/// that aim would hit, and says when to charge and when to shoot.
class Hunter {
 public:
  explicit Hunter(uint64_t seed) : Whim(seed) {}

  /// Plans the way to where the quarry can be shot.
  void Stalk(Route& route);

  /// Plans the way right up to the quarry.
  void Approach(Route& route);

  Flight::Wish Wish() const;

 private:
  void ChooseQuarry();

  /// The reach of the shot that suits an enemy. It shrinks while nothing is being hit.
  float ReachFor(const EnemyBase& enemy) const;

  Dice Whim;
  Ref<EnemyBase> Quarry;
  int DamageDealt = 0;

  // Real seconds.
  double LastHit = 0;
  double ChosenAt = 0;
};
