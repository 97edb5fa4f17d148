#pragma once

#include "enemies/EnemyBase.h"
#include "enemies/field/Turret.h"
#include "platform/scene/Schema.h"

/// A large enemy's turret, which also fires from out of view.
class LargeEnemy01 : public Component {
 public:
  Turret Gun;

  static void Describe(Schema<LargeEnemy01>& schema) { schema.Include(&LargeEnemy01::Gun); }

 private:
  void OnFirstFrame() override { Gun.Mount(Require<EnemyBase>()); }
  void OnPhysicsStep() override { Gun.Step(Turret::Watch::Always); }
};
