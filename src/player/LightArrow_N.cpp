/*
 * Flies a pooled arrow, tests for hits along its way and ends its life. `ParamSet1` has to arm it
 * after each taking from the pool, since the object still holds the state of its last flight. Each
 * physics step then moves it and tests the stretch just covered, until it hits, sticks, or runs
 * out of range or time. A hit or spent range returns it to the pool at once, whereas a stuck or
 * expired arrow stops hitting and fades first.
 */
#include "player/LightArrow_N.h"

#include "core/EffectManager.h"
#include "core/ObjectPool.h"
#include "core/ZoomCamera2D.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyHit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"
#include "player/Targets.h"

namespace {

constexpr float kHitRadius = 0.03f;

/// A step's way is tested at both ends and at the joints of this many parts, so that a fast arrow skips nothing.
constexpr int kSubSteps = 5;

// Seconds.
constexpr float kStuckTime = 5;
constexpr float kPassThroughTime = 0.3f;

/// A new arrow ignores the ground for this many seconds, so that she can shoot from beside a wall.
constexpr float kGroundGrace = 0.05f;

// Taken off in each physics step, so a full fade lasts about 19 steps.
constexpr float kFadePerStep = 0.05f;

}  // namespace

void LightArrow_N::Describe(Schema<LightArrow_N>& schema) {
  schema.Field("BaseHitLayer", &LightArrow_N::BaseHitLayer).Field("EnemyOnlyLayer", &LightArrow_N::EnemyOnlyLayer);
}

void LightArrow_N::OnCreate() { Ren = Require<SpriteRenderer>(); }

void LightArrow_N::ParamSet1(BulletType SetBulletType, int SetBulletAttack, float SetBulletSpeed,
                             float SetRangeDistance, bool SetCritical, bool SetFirstPenetrate, float SetElaseTime,
                             bool SetOrbit) {
  bullettype = SetBulletType;
  BulletAttack = SetBulletAttack;
  BulletSpeed = SetBulletSpeed;
  RangeDistance = SetRangeDistance;
  Critical = SetCritical;
  FirstPenetrate = SetFirstPenetrate;
  ElaseTime = SetElaseTime;
  OrbitMode = SetOrbit;
  // In orbit it tests against a different mask, until `OrbitShot` puts the base one back.
  HitLayer = SetOrbit ? EnemyOnlyLayer : BaseHitLayer;

  FirstHitEnemy = nullptr;
  HitRecastTime = MoveDis = ElapsedTime = 0;
  ElaseDelay = kStuckTime;
  ColliderEnabled = true;
  ColliderSize = kHitRadius;
  ObjectHit = on_Elase = false;
  Ren->Tint = kWhite;
  Ren->Picture = ObjectPool::instance->LightArrowSpriteList.at(static_cast<size_t>(SetBulletType));
}

void LightArrow_N::OrbitShot(float SetRad) {
  Self().SetAngle(SetRad);
  // The range counts from here, since `MoveDis` does not grow in orbit, but the time spent in
  // orbit has already used up part of the lifetime.
  OrbitMode = false;
  HitLayer = BaseHitLayer;
}

void LightArrow_N::OnPhysicsStep() {
  // Taken before the move, because `TestWay` needs both ends of the step.
  const Vec2 from = Position();
  ElapsedTime += Time::Delta();
  if (!OrbitMode && !ObjectHit) {
    const float step = BulletSpeed * Time::Delta();
    MoveDis += step;
    Self().Move(Self().Up() * step);
  }

  // Comes before the hit test, so an arrow whose time is up hurts nothing in this step.
  if (ColliderEnabled && Time::HasElapsed(ElapsedTime, ElaseTime)) ElaseStart();
  if (ColliderEnabled) {
    // A hit may already have sent the arrow back to the pool, so the range is checked only when
    // nothing was touched; otherwise it could be released twice.
    if (!TestWay(from) && MoveDis >= RangeDistance) Elased();
    return;
  }

  // Only a stuck arrow waits before fading. One whose lifetime ran out has `on_Elase` set and
  // fades right away.
  if (ObjectHit) ElaseDelay -= Time::Delta();
  if (on_Elase || Time::HasRunOut(ElaseDelay)) {
    Ren->Tint.A -= kFadePerStep;
    if (Ren->Tint.A <= kFadePerStep) Elased();
  }
}

bool LightArrow_N::TestWay(Vec2 from) {
  for (int part = 0; part <= kSubSteps; ++part) {
    // Ends at the first touch, so one step handles at most one object. At speed 5 and a step of
    // 0.02 seconds the arrow covers 0.1 units, and the test points lie 0.02 apart, closer than the
    // hit radius.
    if (ColliderRay(from, static_cast<float>(part) / kSubSteps)) return true;
  }
  return false;
}

bool LightArrow_N::ColliderRay(Vec2 SetBeforePos, float SetLerp) {
  const Collider* touched = Physics::OverlapCircle(Lerp(SetBeforePos, Position(), SetLerp), ColliderSize, HitLayer);
  if (touched) ColliderHit(touched->Self());
  return touched != nullptr;
}

void LightArrow_N::ColliderHit(Object& HitObject) {
  // Grows only in steps that touch something. After 0.3 seconds of contact the enemy is forgotten
  // and can be hit again; until then it is ignored, while another enemy is hit at once.
  if (FirstHitEnemy) HitRecastTime += Time::Delta();
  if (Time::HasElapsed(HitRecastTime, kPassThroughTime)) {
    FirstHitEnemy = nullptr;
    HitRecastTime = 0;
  }

  if (IsTarget(HitObject) && FirstHitEnemy.Get() != &HitObject) {
    HitEnemy(HitObject);
  } else if (HitObject.HasTag("Ground") && Time::HasElapsed(ElapsedTime, kGroundGrace)) {
    BulletSpeed = 0;
    ColliderEnabled = false;
    ObjectHit = true;
  }
}

void LightArrow_N::HitEnemy(Object& target) {
  if (!FirstHitEnemy) FirstHitEnemy = target;
  const Ref<EnemyBase> enemy = target.Get<EnemyBase>();
  // A large enemy is hurt only through its cores, and its body stops even a piercing arrow.
  const bool armoured = enemy && enemy->enemymode == EnemyBase::EnemyMode::Large;
  // Without an `EnemyBase` there is nothing to damage, but the arrow is still used up as by any
  // other hit.
  if (!enemy) {
    Log::Fault("***EnemyBaseがない***");
  } else {
    if (!armoured) {
      enemy->Damage(
          {.DamagePopPos = Position(), .SetDamagePoint = static_cast<float>(BulletAttack), .SetCritical = Critical});
    }
    EffectManager::Instance->Explosion1Emit(Position(), 1, 0.2f);
  }
  ZoomCamera2D::Instance->CameraShake(3, 0.03f);
  // The flag is tested before it is cleared, so a piercing arrow passes its first enemy and ends
  // at the second.
  if (armoured || !FirstPenetrate) Elased();
  FirstPenetrate = false;
}

void LightArrow_N::ElaseStart() {
  ColliderEnabled = false;
  on_Elase = true;
}

void LightArrow_N::Elased() { ObjectPool::instance->ReleasePooled(Self()); }
