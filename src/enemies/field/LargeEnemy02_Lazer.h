/*
 * Drives a LaserThrower from an enemy's frames. Mount belongs to the first frame because Step
 * reads the enemy that Mount stores.
 */
#pragma once

#include "enemies/EnemyBase.h"
#include "enemies/field/LaserThrower.h"
#include "platform/scene/Schema.h"

/// A large enemy that throws lasers.
class LargeEnemy02_Lazer : public Component {
 public:
  LaserThrower Thrower;

  static void Describe(Schema<LargeEnemy02_Lazer>& schema) { schema.Include(&LargeEnemy02_Lazer::Thrower); }

 private:
  void OnFirstFrame() override { Thrower.Mount(Require<EnemyBase>()); }
  void OnFrame() override { Thrower.Step(); }
};
