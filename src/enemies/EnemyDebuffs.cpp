/*
 * Gives an enemy its burn, poison, lightning and freeze from one table of member pointers, so that
 * the same loops serve all four elements. ApplyDebuffs switches a debuff on and fills its timer,
 * DebuffTimeCheck runs the timer down and switches it off, and DebuffCheck paces the burn and
 * poison ticks in between. Ticks, chained lightning and death explosions all go back through
 * Damage, and the flags in EnemyHit tell them apart.
 */
#include <array>

#include "core/EffectManager.h"
#include "enemies/EnemyBase.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "player/PlayerBase.h"

/// Where one element keeps its values: on the enemy, in a hit, and among the player's stats.
struct DebuffRule {
  EffectManager::Element Element;
  bool EnemyBase::*IsOn;
  double EnemyBase::*TimeLeft;
  Ref<Object> EnemyBase::*Icon;
  bool EnemyHit::*InHit;
  int PlayerBase::*Chance;
  float PlayerBase::*Bonus;
  float PlayerBase::*DeathExplosion;
};

namespace {

using enum EffectManager::Element;

// The pointers in a row must all belong to its element, since the compiler accepts any member of
// the right type. An array size larger than the number of rows would leave null pointers that the
// loops follow.
constexpr std::array<DebuffRule, 4> kRules{{
    {Fire, &EnemyBase::Debuff_Burn, &EnemyBase::BurnTime, &EnemyBase::FireIcon, &EnemyHit::Set_Exp_Fire,
     &PlayerBase::BurningArrow, &PlayerBase::BurningDamage, &PlayerBase::DestroyExplosion_B},
    {Poison, &EnemyBase::Debuff_Poison, &EnemyBase::PoisonTime, &EnemyBase::PoisonIcon, &EnemyHit::Set_Exp_Poison,
     &PlayerBase::PoisonArrow, &PlayerBase::PoisonDamage, &PlayerBase::DestroyExplosion_P},
    {Lightning, &EnemyBase::Debuff_Lightning, &EnemyBase::LightningTime, &EnemyBase::LightningIcon,
     &EnemyHit::Set_Exp_Lightning, &PlayerBase::LightningArrow, &PlayerBase::LightningDamage,
     &PlayerBase::DestroyExplosion_L},
    {Freeze, &EnemyBase::Debuff_Freeze, &EnemyBase::FreezeTime, &EnemyBase::FreezeIcon, &EnemyHit::Set_Exp_Freeze,
     &PlayerBase::FreezeArrow, &PlayerBase::FreezeDamage, &PlayerBase::DestroyExplosion_F},
}};

/// A burn or poison ticks each time more than this has passed, so one that lasts four times as long ticks three times.
constexpr float kSecondsPerTick = 2;

// Before the player's attack percentage.
constexpr float kBurnDamage = 10;
constexpr float kBurnDamagePerUnit = 10;
constexpr float kPoisonDamage = 20;

constexpr float kChainReach = 0.66f;
constexpr float kChainShare = 0.33f;

/// The lightning bonus that doubles a chained hit.
constexpr float kChainDoublingBonus = 50;

Vec2 Near(Vec2 centre, float reach) {
  return centre + Vec2{Random::Float(-reach, reach), Random::Float(-reach, reach)};
}

void ShowDebuff(Vec2 position, EffectManager::Element element) {
  EffectManager::Instance->ElementDebuffEmit(position, 1, element);
}

}  // namespace

float EnemyBase::DamagePercent(const EnemyHit& hit) const {
  const PlayerBase& player = *PlayerBase::Instance;
  float percent = 100;
  for (const DebuffRule& rule : kRules) {
    if (!(this->*rule.IsOn)) continue;
    // An ordinary hit gains the bonus of each debuff that is on: with 20 for burn and 30 for
    // poison, an enemy that has both gives 150. An explosion gains its own element's bonus alone,
    // and only if the enemy already has that debuff.
    if (!hit.Set_Explosion) {
      percent += player.*rule.Bonus;
    } else if (hit.*rule.InHit) {
      return percent + player.*rule.Bonus;
    }
  }
  return percent;
}

void EnemyBase::ApplyDebuffs(const EnemyHit& hit) {
  // Otherwise a tick could roll new debuffs or refill the timer of the one that caused it, which
  // might then never end.
  if (hit.Set_DebuffDamage) return;
  for (const DebuffRule& rule : kRules) {
    const int chance = *PlayerBase::Instance.*rule.Chance;
    if (hit.Set_Explosion) {
      if (!(hit.*rule.InHit)) continue;
      SetDebuff(rule);
      ShowDebuff(DebuffEffectPos(), rule.Element);
    } else if (!(hit.*rule.InHit) && chance > 0 && Random::Chance(chance)) {
      SetDebuff(rule);
      DebuffEffect(rule, hit.DamagePopPos);
    }
  }
  DebuffIconReload();
}

void EnemyBase::SetDebuff(const DebuffRule& rule) {
  // Has to come before the flag is set, as it tells a new burn from a renewed one, which keeps its
  // first position. Renewing refills the timer to DebuffTime and does not add to it.
  if (rule.Element == Fire && !Debuff_Burn) BurnBeforePos = Position();
  this->*rule.IsOn = true;
  this->*rule.TimeLeft = DebuffTime;
}

void EnemyBase::DebuffEffect(const DebuffRule& rule, Vec2 hitPosition) {
  ShowDebuff(enemymode == EnemyMode::Boss ? hitPosition : Position(), rule.Element);
}

void EnemyBase::DebuffIconReload() {
  if (!UI_Root) return;
  for (const DebuffRule& rule : kRules) (this->*rule.Icon)->SetActive(this->*rule.IsOn);
}

void EnemyBase::DebuffCheck() {
  if (!Debuff_Burn && !Debuff_Poison && !Debuff_Lightning && !Debuff_Freeze) return;
  // Burn and poison share this one lap, so a poison that joins a burn ticks together with it,
  // however late it came.
  if (Time::Lap(DebuffTimeCount, kSecondsPerTick, Time::Delta(), Time::HasExceeded)) DebuffDamage();
}

void EnemyBase::DebuffDamage() {
  const auto tick = [this](float damage, EffectManager::Element element) {
    const float attack = static_cast<float>(PlayerBase::Instance->Attack);
    Damage({.DamagePopPos = DebuffEffectPos(), .SetDamagePoint = damage * attack / 100, .Set_DebuffDamage = true});
    ShowDebuff(DebuffEffectPos(), element);
  };
  // The burn hurts more the farther the enemy stands from the stored position, in a straight line.
  // At 1.5 units that is 1.5 * 10 + 10 = 25, and an Attack of 200 makes it 50.
  if (Debuff_Burn) tick(Distance(BurnBeforePos, Position()) * kBurnDamagePerUnit + kBurnDamage, Fire);
  if (Debuff_Poison) tick(kPoisonDamage, Poison);
}

void EnemyBase::DebuffTimeCheck() {
  for (const DebuffRule& rule : kRules) {
    if (!(this->*rule.IsOn)) continue;
    this->*rule.TimeLeft -= Time::Delta();
    if (!Time::HasRunOut(this->*rule.TimeLeft)) continue;
    this->*rule.IsOn = false;
    DebuffIconReload();
  }
}

void EnemyBase::ChainLightning(int damage) {
  Ref<EnemyBase> nearest;
  float nearestDistance = 10;
  Physics::OverlapCircleAll(Position(), kChainReach, HitLayer, Neighbours);
  for (const Collider* collider : Neighbours) {
    const Ref<EnemyBase> other = collider->Self().Get<EnemyBase>();
    const float distance = Distance(Position(), collider->Position());
    // Skips colliders without an enemy and this enemy itself, which stands in its own circle; of
    // two equally near, the first found wins.
    if (!other || other.Get() == this || distance >= nearestDistance) continue;
    nearest = other;
    nearestDistance = distance;
  }
  if (!nearest) return;

  // With a bonus of 25 the boost is 1.5, so 100 damage passes on floor(100 * 0.33 * 1.5) = 49.
  const float boost = PlayerBase::Instance->LightningDamage / kChainDoublingBonus + 1;
  nearest->Damage({.DamagePopPos = nearest->Position(),
                   .SetDamagePoint = std::floor(static_cast<float>(damage) * kChainShare * boost),
                   .Set_DebuffDamage = true});
  ShowDebuff(DebuffEffectPos(), Lightning);
  ShowDebuff(nearest->Position(), Lightning);
}

void EnemyBase::ElementalExpEffect() {
  bool exploded = false;
  for (const DebuffRule& rule : kRules) {
    if (*PlayerBase::Instance.*rule.DeathExplosion <= 0) continue;
    for (int burst = 0; burst < 3; ++burst) {
      EffectManager::Instance->ElementExplosionEmit(EffectRandomPos(), 1, 1, rule.Element);
    }
    exploded = true;
  }
  if (exploded) ExplosionSE();
}

void EnemyBase::ExplodeOnNeighbours(float damage, bool critical) {
  Physics::OverlapCircleAll(Position(), ColliderSize, HitLayer, Neighbours);
  for (const Collider* collider : Neighbours) {
    const Ref<EnemyBase> other = collider->Self().Get<EnemyBase>();
    if (!other || !other->Self().HasTag("ActiveEnemy")) continue;
    // One hit per element, not one for all, so that DamagePercent and ApplyDebuffs find a single
    // element in each. At a strength of 50, a damage of 200 gives a hit of 100 before the
    // neighbour's own bonus.
    for (const DebuffRule& rule : kRules) {
      const float strength = *PlayerBase::Instance.*rule.DeathExplosion;
      if (strength <= 0) continue;
      EnemyHit hit{.DamagePopPos = other->Position(),
                   .SetDamagePoint = strength / 100 * damage,
                   .SetCritical = critical,
                   .Set_Explosion = true};
      hit.*rule.InHit = true;
      other->Damage(hit);
    }
  }
}

Vec2 EnemyBase::DebuffEffectPos() const { return Near(EffectPosObj ? EffectPosObj->Position() : Position(), 0.03f); }

Vec2 EnemyBase::EffectRandomPos() const { return Near(Position(), 0.2f); }
