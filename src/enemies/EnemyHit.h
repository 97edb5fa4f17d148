#pragma once

#include "platform/math/Vec2.h"

/// One hit on an enemy.
struct EnemyHit {
  Vec2 DamagePopPos{};

  /// Before the debuff multiplier, and after the critical one.
  float SetDamagePoint = 0;
  bool SetCritical = false;

  /// A death explosion, of the elements that follow. Without it they only keep their element from being rolled.
  bool Set_Explosion = false;
  bool Set_Exp_Fire = false;
  bool Set_Exp_Poison = false;
  bool Set_Exp_Lightning = false;
  bool Set_Exp_Freeze = false;

  /// A burn or poison tick, or chained lightning: it sets no debuff and chains no further.
  bool Set_DebuffDamage = false;
};
