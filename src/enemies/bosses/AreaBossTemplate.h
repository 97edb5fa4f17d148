#pragma once

#include "enemies/bosses/BossFight.h"
#include "enemies/bosses/BossGuns.h"
#include "enemies/bosses/BossRig.h"
#include "enemies/bosses/BossTurrets.h"

/// The smallest boss, to start a new one from: give it phases, an opening formation and numbered patterns.
class AreaBossTemplate : public Component {
 public:
  BossFight Fight;
  BossRig Rig;
  BossTurrets Turrets;

  static void Describe(Schema<AreaBossTemplate>& schema);

  void YellowShot() const { Guns.YellowShot(Turrets.Turret_Y); }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override { Rig.Step(); }
  void OnFrame() override { Turrets.TurretRotateUpdate(); }

  void PhaseReset();
  void DestroyReset();

  Routine AttackReset();
  Routine AttackPattern_000();

  BossGuns Guns;
};
