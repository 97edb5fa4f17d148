/*
 * Decides which blows are critical, and deals the damage of kicks and explosions. NextCritical is
 * granted and then spent by shots, while NextCritical2 is worked out anew by NextCritCheck and
 * needs no spending. A kick runs from KickCheck through EnemyKick to EnemyDamage, then throws her
 * back up as a dash.
 */
#include "core/EffectManager.h"
#include "core/SoundPool.h"
#include "core/ZoomCamera2D.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyHit.h"
#include "platform/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerBase.h"
#include "player/Targets.h"
#include "player/WeaponMods.h"

namespace {

/// With `ArrowLastCrit`, this many arrows at the bottom of the quiver are critical.
constexpr int kLastArrows = 3;

constexpr float kKickAttack = 10;
constexpr int kKickCriticalShots = 3;
constexpr float kBounceGravity = 0.3f;

// Seconds.
constexpr float kKickRecast = 1;
constexpr float kInvincibleAfterKick = 0.5f;

constexpr float kExplosionRadius = 0.33f;

}  // namespace

bool PlayerBase::CriticalCheck() const { return CriticalPer >= Random::Int(0, 99); }

// Attack is a percentage: at 150 a blow of 32 deals 48. Fractions are rounded down.
int PlayerBase::DamageCalc(float SetDamage) const { return FloorToInt(Attack / 100.0f * SetDamage); }

void PlayerBase::GrantCritical() {
  NextCritical = true;
  NextCritIconReload();
}

void PlayerBase::SpendCritical() {
  // Counts shots, not arrows. After a kick sets it to 3, the flag lasts through three shots;
  // without a kick the first shot clears it.
  if (--KickCriticalCount <= 0) NextCritical = false;
  NextCritIconReload();
}

// Looks at the stock before the shot is paid for.
bool PlayerBase::StockGivesCritical() const {
  return (ArrowMaxCrit && i_ArrowStock == i_ArrowStockMax) || (ArrowLastCrit && i_ArrowStock <= kLastArrows);
}

bool PlayerBase::RollShotCritical() const {
  return NextCritical || NextCritical2 || KickCriticalCount > 0 || CriticalCheck() || StockGivesCritical();
}

void PlayerBase::NextCritCheck() {
  // Counts the arrows a charge is about to take: with 10 in stock, level 7 leaves 3 and turns
  // critical.
  const bool drawsLastArrows = ArrowLastCrit && b_Chargeng && i_ArrowStock - i_ChargeLv <= kLastArrows;
  const bool lastStand = AccMods->acctype == WeaponMods::AccType::A_Basic && PlayerLife == 1;
  NextCritical2 = CriticalPer >= 100 || StockGivesCritical() || drawsLastArrows || lastStand;
  NextCritIconReload();
}

void PlayerBase::KickCheck() {
  // Only a falling pose kicks, so touching an enemy on the way up does nothing here.
  if (actionanim != ActionAnim::DownMove) return;
  const auto hit = Physics::LineCast(Position(), Position() + Vec2{0, f_GroundedMargin}, KickLayer);
  if (hit && IsTarget(hit->Other->Self())) EnemyKick(hit->Other->Self());
}

void PlayerBase::EnemyKick(Object& KickTarget) {
  if (!Time::HasRunOut(ReCast_KickExp)) return;
  ReCast_KickExp = kKickRecast;
  // Set only when none is running, so a longer invincibility is never cut short.
  if (Time::HasRunOut(InbinsibleTimeCount)) InbinsibleTimeCount = kInvincibleAfterKick;

  // Rolled before KickCritical grants its shots, so this kick gains nothing from its own grant. It
  // does not spend a granted critical either.
  const bool critical = CriticalCheck() || NextCritical || NextCritical2;
  if (KickCritical) {
    KickCriticalCount = kKickCriticalShots;
    GrantCritical();
  }
  EffectManager::Instance->Explosion1Emit(Position(), 1, 0.2f);
  EnemyDamage(DamageCalc(critical ? kKickAttack * CriticalDamagePer / 100 : kKickAttack), critical, KickTarget);
  ZoomCamera2D::Instance->CameraShake(3, 0.02f);
  ArrowReload();

  // Taken before BeginDash, which clears her velocity. Her sideways speed thus carries into the
  // bounce.
  const Vec2 bounce{RB2D->Velocity.X, 1};
  BeginDash();
  RB2D->AddForce(bounce * f_DashPower);
  // The light gravity lasts until DashAndBrakeUpdate finds her f_MaxDashDis away from here.
  RB2D->GravityScale = kBounceGravity;
}

void PlayerBase::EnemyDamage(float SetDamage, bool SetCritical, Object& SetObj) {
  const Ref<EnemyBase> enemy = SetObj.Get<EnemyBase>();
  // A target without an EnemyBase is logged and takes no damage.
  if (!enemy) return Log::Fault("*****EnemyBaseがない*****");
  enemy->Damage(
      {.DamagePopPos = SetObj.Position(), .SetDamagePoint = std::floor(SetDamage), .SetCritical = SetCritical});
}

void PlayerBase::ModExplosionEffect(Vec2 SetPosMagin, float SetModStatus, float SetDefaultAttack) {
  const Vec2 centre = Position() + SetPosMagin;
  SoundPool::Instance->PlaySound("BlockExplosion3", 0, 1.2f);
  ZoomCamera2D::Instance->CameraShake(3, 0.03f);
  EffectManager::Instance->Explosion1Emit(centre, 1, 0.6f);

  std::vector<Collider*> caught;
  Physics::OverlapCircleAll(centre, kExplosionRadius, KickLayer, caught);
  // One roll for the whole blast, so its hits are all critical or none are.
  const bool critical = CriticalCheck();
  if (critical) SetDefaultAttack *= CriticalDamagePer / 100;
  // A status of 50, a default attack of 40 and an Attack of 150 give 0.5 * 40 * 1.5 = 30.
  const float damage = SetModStatus / 100 * SetDefaultAttack * Attack / 100;
  for (const Collider* collider : caught) {
    if (const Ref<EnemyBase> enemy = collider->Self().Get<EnemyBase>()) {
      enemy->Damage({.DamagePopPos = enemy->Position(), .SetDamagePoint = damage, .SetCritical = critical});
    }
  }
}
