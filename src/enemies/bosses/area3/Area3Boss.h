#pragma once

#include <array>
#include <optional>
#include <span>

#include "enemies/bosses/BossFight.h"
#include "enemies/bosses/BossGuns.h"
#include "enemies/bosses/BossRig.h"
#include "enemies/bosses/BossTurrets.h"

/// The cathedral's organ and its four towers. In phases 1 and 3 it hunts the player with lasers that only the room's
/// two blocks stop; in phases 2 and 4 it takes the blocks away and closes two walls of beams on her.
class Area3Boss : public Component {
 public:
  BossFight Fight;
  BossRig Rig;
  BossTurrets Turrets;

  static void Describe(Schema<Area3Boss>& schema);

 private:
  enum Part { kOrgan, kUpperLeft, kUpperRight, kLowerLeft, kLowerRight };
  static constexpr std::array kTowers{kUpperLeft, kUpperRight, kLowerLeft, kLowerRight};

  /// Places in a list of turrets. The towers, in their order, each carry two red turrets and two blue ones.
  using TurretSet = std::array<int, 4>;

  static constexpr TurretSet kUpperHalf{0, 1, 2, 3};
  static constexpr TurretSet kLowerHalf{4, 5, 6, 7};
  static constexpr TurretSet kLeftSet{0, 1, 4, 5};
  static constexpr TurretSet kRightSet{2, 3, 6, 7};
  static constexpr TurretSet kFirstOfEachTower{0, 2, 4, 6};
  static constexpr TurretSet kSecondOfEachTower{1, 3, 5, 7};

  using TowerBeams = std::array<TurretLaser, kTowers.size()>;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override { Rig.Step(); }
  void OnFrame() override { Turrets.TurretRotateUpdate(); }

  void PhaseReset();
  void DestroyReset();
  Routine AttackReset();
  void RandomAttackSelect();
  void SetBlocksActive(bool active) const;

  /// The start of every pattern. A tower goes to `corner` mirrored into its own quarter of the room, or else home.
  Routine OpenPattern(std::optional<Vec2> corner = {});
  Routine ClosePattern();

  /// A level beam from each of these red turrets, across the room.
  TowerBeams FireAcross(const TurretSet& reds, const EnemyLaserParams& laser) const;

  // Area3Patterns.cpp.
  Routine AttackPattern_0();
  Routine AttackPattern_1();
  Routine AttackPattern_2();
  Routine AttackPattern_3();
  Routine AttackPattern_4();
  Routine AttackPattern_5();
  Routine AttackPattern_6();
  Routine Pattern1Sub(int SetPatternRand);
  Routine SubPattern3();
  Routine SubPattern4(int SetRand);
  Routine SubPattern6();

  bool IsEnraged() const { return Fight.Phase > 1; }
  void FireBlueFans(Fan fan, const EnemyBulletParams& bullet) const;

  /// Lasers from these red turrets that follow the player for `seconds`, and fire just before they let go of her.
  Routine HuntPlayer(std::span<const int> reds, float seconds) const;

  // Area3Walls.cpp.
  Routine AttackPattern_11();
  Routine AttackPattern_12();
  Routine SubPattern_TimeLimitWall(float SetWallSpeed);
  Routine SubPattern_WallOutCheck();
  Routine SubPattern12();

  Routine RaiseWalls();

  /// For ever. The left towers' rings start `offset` degrees one way and the right towers' the other.
  Routine TurningRings(float offset) const;

  BossGuns Guns;

  /// The gem, from which the last phase's wide laser comes.
  Ref<Object> Sphere;
  Ref<Object> GimickBlock1;
  Ref<Object> GimickBlock2;
};
