#pragma once

#include "platform/scene/Component.h"

class EnemyBase;

/// Throws an even star of lasers from an enemy, once in three equal phases. Small and large enemies hold one each.
class LaserThrower {
 public:
  enum class EnemyType { PlayerAim, ZeroAim, RandomAim };
  enum class ActionPhase { ShotWait, Shot, ShotRecast };

  EnemyType enemytype = EnemyType::PlayerAim;
  ActionPhase actionphase = ActionPhase::ShotWait;

  static void Describe(Schema<LaserThrower>& schema);

  /// Joins an enemy whose level is settled.
  void Mount(Ref<EnemyBase> enemy);

  /// One frame.
  void Step();

 private:
  void Throw();
  float Aim() const;

  Ref<EnemyBase> enemybase;
  int ShotCount = 1;
  float PhaseWaitTime = 2;
  float LaserSize = 0.1f;

  /// Seconds of aim line, then seconds of beam.
  float LaserWaitTime = 2;
  float LaserEndTime = 2;

  /// Seconds in the current phase.
  double ActPoint = 0;
};
