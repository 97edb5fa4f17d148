#pragma once

#include "enemies/EnemyBase.h"
#include "enemies/field/Turret.h"
#include "platform/scene/Schema.h"

/// A small enemy's turret, which holds its fire out of view.
class Enemy_Turret1 : public Component {
 public:
  Turret Gun;

  static void Describe(Schema<Enemy_Turret1>& schema) { schema.Include(&Enemy_Turret1::Gun); }

 private:
  void OnFirstFrame() override { Gun.Mount(Require<EnemyBase>()); }
  void OnPhysicsStep() override { Gun.Step(Turret::Watch::InView); }
};
