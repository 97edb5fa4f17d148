#pragma once

#include <array>

#include "enemies/bosses/BossFight.h"
#include "enemies/bosses/BossGuns.h"
#include "enemies/bosses/area5/VozoSpheres.h"
#include "player/FlyingArcher.h"

class Follower;
class ParticleSystem;

/// Vozo, the last boss: an archer whose arrows are lasers, with four gem spheres that fire for her. In the first and
/// third of her five phases she flies about; in the others she holds the arena's centre through one endless pattern.
class Area5Boss : public Component {
 public:
  using ActionAnim = FlyingArcher::ActionAnim;

  BossFight Fight;

  /// The child that moves and takes her hits; this object stays where it was put.
  Ref<Object> Vozo;
  FlyingArcher Body;
  VozoSpheres Spheres;
  ActionAnim actionanim = ActionAnim::Idle;

  // Zeza's object, and her component on it.
  Ref<Object> PlayerFollower;
  Ref<Follower> PlayerFollower_s;

  static void Describe(Schema<Area5Boss>& schema);

 private:
  /// Lasers from her bow that follow the player while they charge.
  struct MainShot {
    float SetChargeTime = 2;
    float SetWidth = 0.2f;

    /// Seconds of beam.
    float SetElaseTime = 0.3f;

    /// 1 is a single laser. More is that many on either side of it, out to `SetRadWidth` degrees.
    int SetWayCount = 1;
    float SetRadWidth = 0;

    /// The last share of the charge, in which they no longer follow.
    float SetHomingMagin = 0;
  };

  static constexpr Vec2 kArenaCentre{0, 0};

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  Routine EventShot();
  void WaitMotionCoroutine();
  void ReadyMotion();
  Routine BattleStartCoroutine();
  void PhaseChange();
  Routine PhaseReset();
  void DestroyReset();
  void EndDestroy();

  /// Leaves Zeza and the spheres in the map, so that they outlive the boss.
  void ReleaseCompany();

  // The steps that the patterns share: Area5Attacks.cpp.
  Routine AttackReset();

  /// Opens every phase but the first: one vast beam, from which only Zeza's shields give cover.
  Routine PhaseAttackLaser();
  Routine TakeTheCentre();
  Routine VozoTeleport();
  Routine Fade(float step);
  Routine MainShot1(MainShot shot);
  Routine AwaitMainShot();

  // Phases 1 and 3: Area5Patterns.cpp.
  Routine AttackPattern_11();
  Routine AttackPattern_12();
  Routine AttackPattern_13();
  Routine AttackPattern_14();

  /// Every sphere fires in turn, and then one of them goes to the arena's centre.
  Routine OpenPattern(VozoSpheres::Gem soloist);
  Routine PhaseAttack();
  Routine ClosePattern();
  bool IsEnraged() const { return Fight.Phase >= 3; }

  // Phases 2, 4 and 5: Area5EndlessPatterns.cpp.
  Routine AttackPattern_21();
  Routine AttackPattern_41();
  Routine AttackPattern_51();
  Routine SubPattern_21_1();
  Routine SubPattern_21_2();
  Routine SubPattern_41_1();
  Routine SubPattern_41_2() { return AimedCrosses({.HalfWidth = 6, .Gaps = 6, .Lopsided = true}); }
  Routine SubPattern_41_3();
  Routine SubPattern_51_1();
  Routine SubPattern_51_2() { return AimedCrosses({.HalfWidth = 5, .Gaps = 6}); }

  /// Lasers at even angles all round, the first of which creeps after the player for ever.
  Routine TrackingLasers(int count);
  Routine OpenSubPattern();
  Routine AimedCrosses(Fan arm);

  BossGuns Guns;
  Ref<RigidBody> VozoRB2D;
  Vec2 VozoVel;
  Vec2 VozoMoveTargetPos;

  /// From the start of a main shot until its laser is gone. Shots that overlap share it.
  bool MainShotCharge = false;

  /// The glow round her, in her phase's colour. Her wings and her trail come and go with it.
  bool ShieldEffectEnabled = true;
  Ref<SpriteRenderer> ShieldEffect;

  /// She spreads one more with each phase.
  std::vector<Ref<SpriteRenderer>> Wings;
  Ref<ParticleSystem> Trail;
};
