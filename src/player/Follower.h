#pragma once

#include <array>

#include "player/FlyingArcher.h"

class CircleCollider;

/// Zeza, who fights beside the archer in the last battle and shields her with the four gemstones. She is part of the
/// last boss's template, and the boss tells her what to do.
class Follower : public Component {
 public:
  enum class MovingMode {
    /// Guards against the opening shot.
    Event,
    /// Drifts to where she will begin the battle.
    Event_Up,
    Battle,
    Battle_Shield,
    BattleEnd,
    /// Stands, in the true ending.
    EndEvent,
    Event_Hug,
  };
  using ActionAnim = FlyingArcher::ActionAnim;

  /// The child that moves; this object stays where it was put.
  Ref<Object> FollowerRoot;
  FlyingArcher Body;
  MovingMode movingmode = MovingMode::Event;

  /// Chosen anew in every frame, by her mode.
  ActionAnim actionanim = ActionAnim::Idle;
  bool ShieldActive = false;

  /// In percent.
  int Attack = 100;

  static void Describe(Schema<Follower>& schema);

  void BattleStart();
  void FirstShield();
  void FirstShieldOff() { SetShields(false); }

  /// Breaks off her attack, makes for a corner and raises the shields there.
  void ShieldSetting();

  /// Lowers them and attacks again.
  void ShieldEnd();
  void BossDestroyReset();
  int DamageCalc(float SetDamage) const { return FloorToInt(static_cast<float>(Attack) / 100 * SetDamage); }

 private:
  /// Yellow, blue, red, green.
  static constexpr std::array<Color, 4> ShieldColorList{
      {{1, 1, 0.5f, 0.3f}, {0.5f, 0.5f, 1, 0.3f}, {1, 0.5f, 0.5f, 0.3f}, {0.5f, 1, 0.5f, 0.3f}}};

  void OnCreate() override { Body.Attach(FollowerRoot, FollowerRoot->Require("Follower")); }
  void OnFrame() override;

  void CheckLists() const;
  void Act();
  void Fly();
  void ShowShields();

  Routine AutoAttack();
  void TargetSearch();
  void ChoosePlaceByTarget();
  void ArrowShot(float _SetRad, float _BulletSpeed, float _RangeDistance, float _ElaseTime, bool _SetOrbit);

  Routine ShieldSettingCoroutine();
  void ShieldON();
  void ShieldOFF();
  void SetShields(bool up);

  /// Stops her flight and whatever she was doing, and lowers the shields.
  void StandDown();

  // One entry for each gemstone.
  std::vector<Ref<Object>> ShieldObjList;
  std::vector<Ref<SpriteRenderer>> ShieldRenList;
  std::vector<Ref<CircleCollider>> ShieldColList;
  std::vector<Ref<Object>> SphereList;
  std::vector<Ref<SpriteRenderer>> SphereRenList;
  Ref<Object> SphereRoot;
  Asset<Template> LightArrow;

  Vec2 FollowVel;
  Vec2 MoveTargetPos;

  /// She is on her way to raise the shields. The archer must be able to find them, so she does not swing past.
  bool IsTakingCorner = false;

  /// Her target, if she has one, and what the last search chose it from.
  Ref<Object> tobj;
  std::vector<Ref<Object>> _TargetObjList;
};
