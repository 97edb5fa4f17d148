#pragma once

#include "enemies/bosses/BossFight.h"
#include "enemies/bosses/BossGuns.h"
#include "enemies/bosses/BossRig.h"
#include "enemies/bosses/BossTurrets.h"

/// The guardian of the ruins: a mask that drops yellow shots, two claws with lasers, two fronds with blue turrets and
/// two antlers that hatch enemies. It has two phases.
class Area1Boss : public Component {
 public:
  BossFight Fight;
  BossRig Rig;
  BossTurrets Turrets;

  static void Describe(Schema<Area1Boss>& schema);

 private:
  enum Part { kMask, kLeftClaw, kRightClaw, kLeftFrond, kRightFrond, kLeftAntler, kRightAntler };

  void OnCreate() override;
  void OnPhysicsStep() override { Rig.Step(); }
  void OnFrame() override { Turrets.TurretRotateUpdate(); }

  Routine BattleStartCoroutine();
  void PhaseReset();
  void DestroyReset();
  Routine AttackReset();

  // Area1Patterns.cpp.
  Routine AttackPattern_0();
  Routine AttackPattern_1();
  Routine AttackPattern_2();
  Routine AttackPattern_3();
  Routine AttackPattern_4();
  Routine AttackPattern_5();
  Routine AttackPattern_6();

  bool IsEnraged() const { return Fight.Phase >= 2; }
  void YellowShot() const { Guns.YellowShot(Turrets.Turret_Y); }
  void BlueLines() const;
  void Summon(Part antler, Vec2 offset) const;
  Routine SweepClaws(float endHeight, TurretLaser left, TurretLaser right);

  /// Unlike the other bosses, this one leaves the camera alone.
  void RandomAttackSelect() { Fight.DrawPattern(); }

  BossGuns Guns;
  Asset<Template> PopEnemy;
};
