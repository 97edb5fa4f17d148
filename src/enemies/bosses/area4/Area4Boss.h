#pragma once

#include <span>

#include "enemies/bosses/BossFight.h"
#include "enemies/bosses/BossGuns.h"
#include "enemies/bosses/BossTurrets.h"

/// The citadel's great clock: a movement that rests at the origin, inside a ring of hours that spins and widens. The
/// ring is wide in phases 1 and 3, closed in the endless phases 2 and 4, and blown off for the fifth.
class Area4Boss : public Component {
 public:
  enum class RingRotateMode {
    /// Eases toward `RingRootTargetRad`.
    RadFix,
    /// Spins.
    AutoRotate,
  };

  BossFight Fight;

  /// Red turrets 0 to 3 ride on the ring, and 4 to 7 on the centre.
  BossTurrets Turrets;
  Ref<Object> Sphere;

  /// Entry 0 is the centre, and the others are the ring.
  std::vector<Ref<Object>> BossParts;
  Ref<Object> RingRoot;

  /// Turned to find each ring part's direction.
  Ref<Object> RadCalcObj;

  /// Ground around the gem, which stops shots from crossing the middle in the first phase.
  Ref<Object> CenterWall;

  Vec2 CenterMoveTargetPos;
  float CenterMoveSpeed = 1;

  /// The radius that the ring makes for, at `RingMoveSpeed` units a second.
  float RingDistance = 1;
  float RingMoveSpeed = 6;
  float NowRingDistance = 0;

  RingRotateMode ringrotatemode = RingRotateMode::RadFix;
  float RingRootTargetRad = 0;

  /// What a second changes the ring's spin by or, in `RadFix`, the share of the turn that it makes.
  float RingRotateSpeed = 0;

  // Spins in degrees a physics step: the one to reach, and the present one.
  float RingRotateMaxSpeed = 5;
  float RingRotateNowSpeed = 0;
  float CenterRotateSpeed = 0;
  float CenterRotateNowSpeed = 0;

  /// The yellow turrets have begun to fire, and go on until the phase ends.
  bool isSubPattern0Active = false;

  static void Describe(Schema<Area4Boss>& schema);

 private:
  using TurretGroup = std::span<const Ref<Object>>;

  /// Toward the centre, or away from it.
  enum class Facing { Inward, Outward };

  /// Ticks that fire a cross of deltas, and then silent ones. The cross turns a little in each.
  struct Burst {
    int Volleys = 0;
    int Rests = 0;

    /// A second cross turns the other way.
    bool Mirrored = false;

    float Turn() const;
  };

  static constexpr float kClosedRadius = 0.9f;

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnFrame() override { Turrets.TurretRotateUpdate(); }

  Ref<Object> Centre() const { return BossParts.front(); }
  float HeadingOf(Ref<Object> part, Facing facing) const;
  void PlaceRing();
  void TurnRing();
  void BlowOffRing();

  Routine ReadyMotionCoroutine();
  void PhaseReset();
  void DestroyReset() { Fight.End(); }
  Routine AttackReset();

  /// Sets the ring's targets, and ends when it has reached them.
  Routine AttackPreRotate(RingRotateMode Setringringrotatemode, float SetRingMoveSpeed, float SetRingDistance,
                          float SetRingRotateMaxSpeed, float SetRingRotateSpeed, float SetCenterRotateSpeed);

  // Area4Patterns.cpp.
  Routine AttackPattern_0();
  Routine AttackPattern_1();
  Routine AttackPattern_2();
  Routine AttackPattern_3();
  Routine AttackPattern_4();
  Routine AttackPattern_20();
  Routine AttackPattern_50();

  Routine SubPattern_0();
  Routine SubPattern20();
  Routine SubPattern50();
  Routine SubPattern50_2();
  Routine SubPattern50_3();

  /// From the third phase on the clock runs the other way.
  bool IsReversed() const { return Fight.Phase >= 3; }
  float RingSpin() const;
  Routine SpinUp(float radius);

  // What the patterns that end begin and end with.
  Routine OpenPattern();
  Routine ClosePattern();

  TurretGroup OuterTurrets() const;
  TurretGroup InnerTurrets() const;
  std::vector<TurretLaser> FireSpokes(TurretGroup turrets, Facing facing, const EnemyLaserParams& laser) const;

  /// Keeps the beams on their turrets and in line with the centre.
  void AlignSpokes(const std::vector<TurretLaser>& spokes, Facing facing) const;

  /// Carries a beam from each turret for a while, and lets them fade.
  Routine SweepSpokes(TurretGroup turrets, Facing facing, float seconds) const;

  void YellowShot() const;
  Routine DeltaBurst(float heading, Burst burst) const;

  BossGuns Guns;
};
