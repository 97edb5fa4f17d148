#pragma once

#include "platform/scene/Component.h"

class SpriteRenderer;

/// A pooled arrow: it flies or orbits, hurts the enemy that it meets, or sticks in the ground and fades.
class LightArrow_N : public Component {
 public:
  enum class BulletType { Nomal };

  BulletType bullettype = BulletType::Nomal;
  int BulletAttack = 1;

  /// Units per second.
  float BulletSpeed = 0;
  float RangeDistance = 1;
  bool Critical = false;

  /// It passes through the next enemy that it hits.
  bool FirstPenetrate = false;

  /// The archer carries it round her, and it does not fly.
  bool OrbitMode = false;
  LayerMask HitLayer;
  LayerMask BaseHitLayer;
  LayerMask EnemyOnlyLayer;

  /// Off once it sticks or fades.
  bool ColliderEnabled = true;

  /// Stuck in the ground.
  bool ObjectHit = false;

  static void Describe(Schema<LightArrow_N>& schema);

  /// Arms an arrow that was just taken from the pool. `SetElaseTime` is its lifetime in seconds.
  void ParamSet1(BulletType SetBulletType, int SetBulletAttack, float SetBulletSpeed, float SetRangeDistance,
                 bool SetCritical, bool SetFirstPenetrate, float SetElaseTime, bool SetOrbit);

  /// Sends an orbiting arrow flying along an angle.
  void OrbitShot(float SetRad);

  /// Stops hitting and begins to fade.
  void ElaseStart();

  /// Goes back to the pool.
  void Elased();

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  /// Tests the way from `from` to where the arrow now is, and handles the first thing touched. False for none.
  bool TestWay(Vec2 from);

  /// The same for the one point that lies the share `SetLerp` along that way.
  bool ColliderRay(Vec2 SetBeforePos, float SetLerp);
  void ColliderHit(Object& HitObject);
  void HitEnemy(Object& target);

  Ref<SpriteRenderer> Ren;

  /// The enemy that it is passing through, and for how long it has been touching things since.
  Ref<Object> FirstHitEnemy;
  double HitRecastTime = 0;

  float MoveDis = 0;
  double ElapsedTime = 0;
  float ElaseTime = 5;

  /// Seconds that a stuck arrow has left before it fades.
  double ElaseDelay = 3;
  float ColliderSize = 0;
  bool on_Elase = false;
};
