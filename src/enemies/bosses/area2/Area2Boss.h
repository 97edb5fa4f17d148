#pragma once

#include <array>

#include "enemies/bosses/BossFight.h"
#include "enemies/bosses/BossGuns.h"
#include "enemies/bosses/BossRig.h"
#include "enemies/bosses/BossTurrets.h"

/// The foundry's firebird: a body between two pods, each with two wings and four lasers. It has three phases, the
/// last a single endless pattern.
class Area2Boss : public Component {
 public:
  BossFight Fight;
  BossRig Rig;
  BossTurrets Turrets;

  static void Describe(Schema<Area2Boss>& schema);

 private:
  enum Part { kBody, kLeftPod, kRightPod, kFirstWing };

  /// Upper left, lower left, upper right, lower right. At 0 a wing is folded upright.
  using WingAngles = std::array<float, 4>;

  static constexpr WingAngles kWingsFolded{0, 0, 0, 0};
  static constexpr WingAngles kWingsAtRest{20, -20, -20, 20};
  static constexpr WingAngles kWingsSpread{90, -90, -90, 90};

  void OnCreate() override;
  void OnPhysicsStep() override { Rig.Step(); }
  void OnFrame() override { Turrets.TurretRotateUpdate(); }

  Routine ReadyMotionCoroutine();
  void PhaseReset();
  void DestroyReset();
  void DestroyMove();
  Routine AttackReset();
  void RandomAttackSelect();
  void Form(std::initializer_list<BossRig::Place> places, const WingAngles& wings);

  // Area2Patterns.cpp.
  Routine AttackPattern_0();
  Routine AttackPattern_1();
  Routine AttackPattern_2();
  Routine AttackPattern_3();
  Routine AttackPattern_4();
  Routine AttackPattern_5();
  Routine AttackPattern_6();
  Routine AttackPattern_7();

  bool IsEnraged() const { return Fight.Phase == 2; }
  void YellowShot() const;

  /// A laser from every red turret: toward the other pod when `SetPattern` is 1, else straight up.
  void CloseLaser(int SetPattern);
  Routine YellowStream() const;
  Routine BlueStream(int volleys) const;

  /// Five rings from the gem, each `turn` degrees on from the one before.
  Routine DeltaRings(float heading, float turn, float bend) const;

  BossGuns Guns;

  /// The gem, from which the fans, the rings and the wide laser come.
  Ref<Object> Sphere;
};
