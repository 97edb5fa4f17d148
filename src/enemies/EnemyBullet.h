#pragma once

#include "core/Flipbook.h"
#include "platform/render/Drawable.h"

class SpriteRenderer;
struct EnemyBulletParams;

/// One pooled shot. It flies along its own up by a programmed motion of one or two stages; `EnemyBulletParams` gives
/// the units. Thousands step at once, so a step asks the physics for walls only.
class EnemyBullet : public Component {
 public:
  enum class BulletType { Circle, Square, Delta };

  Ref<Object> ShotEnemy;
  BulletType bullettype = BulletType::Circle;

  /// Its place in the pool's lists.
  int Entry = 0;

  static void Describe(Schema<EnemyBullet>& schema);

  /// Arms the bullet where it is: the position and heading in `params` are the pool's to apply.
  void ParamSet(const EnemyBulletParams& params);

  /// Goes back to the pool with a burst of particles.
  void BulletElase();

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

  void Move(float seconds);
  void Advance(float speed, float turn, float seconds);
  void WaitForSecondStage(float seconds);
  bool TouchesPlayer() const;
  void Animate(float seconds);
  void EmitParticles(int count) const;

  /// Each bullet is drawn above all that were fired before it.
  static inline int RenOrder = 0;

  float Speed = 0;
  float AddSpeed = 0;
  float RotateSpeed = 0;
  float AddRotateSpeed = 0;
  float ElaseDistance = 10;

  /// Signed: it shrinks while the bullet flies backwards.
  float MoveDistance = 0;
  bool DelayMove = false;
  bool DelayWait = false;
  bool DelayEnd = false;
  bool WallHit = true;
  bool ColliderEnabled = true;
  bool Flash = false;
  LayerMask WallLayer;
  float FlashTimeCount = 0;

  /// Counts physics steps, and carries on from the last flight.
  Flipbook Frames;
  Ref<SpriteRenderer> Ren;
  Material DefaultMat = Material::Default;
  Material WhiteMat = Material::White;

  float Delay_StopDistance = 0;
  double Delay_StopTime = 0;
  float Delay_Speed = 0;
  float Delay_AddSpeed = 0;
  float Delay_RotateSpeed = 0;
  float Delay_AddRotateSpeed = 0;
  float Delay_Rad = 0;
};
