/*
 * Aims and fires the player's arrows and keeps count of the stock they come from. Rapid and charge
 * shots pick an aim, choose a pattern by weapon type and send their arrows through ArrowShot,
 * which rolls the critical and applies her stats. The stock and the critical are spent after that,
 * because the roll and the damage depend on the stock, the charge level and the critical flags.
 * Orbiting arrows wait in OrbitAllowList, where OrbitUpdate moves them around her until they are
 * loosed, reset or pruned.
 */
#include "core/EffectManager.h"
#include "core/FlyTextCanvas.h"
#include "core/MainManager.h"
#include "core/ObjectPool.h"
#include "core/SceneChangeEffect.h"
#include "core/SoundPool.h"
#include "core/ZoomCamera2D.h"
#include "platform/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "player/LightArrow_N.h"
#include "player/PlayerBase.h"
#include "player/Targets.h"
#include "player/TouchInput.h"
#include "player/WeaponMods.h"
#include "world/story/EventManager.h"

namespace {

constexpr float kAimReach = 100;

/// Every rapid shot gives her a little hop, so that shooting keeps her in the air.
constexpr Vec2 kShotHop{0, 50};

/// What each charge level adds to an arrow's damage.
constexpr float kLevelBonus = 0.05f;

constexpr int kRingArrows = 20;
// Shared out over the ring in whole numbers: level 2 gives 175 * 2 / 20 = 17 for each arrow.
constexpr int kRingAttackPerLevel = 175;

constexpr float kOrbitRadius = 0.3f;
constexpr float kOrbitDegreesPerSecond = 200;

/// In the sound pool's list.
constexpr int kBeamSound = 4;

}  // namespace

Ref<Object> PlayerBase::NearTargetSerch() const {
  Object* nearest = nullptr;
  // Starting at the reach passes over anything 100 or more away, and null comes back if nothing is
  // nearer. On a tie the first one found stays.
  float least = kAimReach;
  for (const std::string_view tag : kTargetTags) {
    for (Object* candidate : Scene::Tagged(tag)) {
      const float distance = Distance(Position(), candidate->Position());
      if (distance >= least) continue;
      least = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

// With Oblivex she aims at the last enemy in the tagged list, however near the others are. With
// none active she falls back on the nearest target.
Ref<Object> PlayerBase::ChargeTarget() const {
  const std::vector<Object*>& enemies = Scene::Tagged("ActiveEnemy");
  return RapidMods->IsOblivex() && !enemies.empty() ? enemies.back() : NearTargetSerch();
}

// Without a target she aims sideways, and her present flip decides which side.
float PlayerBase::AimAt(Ref<Object> target) const {
  if (target) return MainManager::GetAim(Position(), target->Position());
  return Ren->FlipX ? -90 : 90;
}

void PlayerBase::ArrowShot(int _SetAttack, float _SetRad, float _BulletSpeed, float _RangeDistance, float _ElaseTime,
                           bool _SetOrbit) {
  const bool critical = RollShotCritical();
  // An attack of 50 at charge level 3 becomes 50 * 1.15 = 57.5, and a critical at 200 percent
  // doubles that. DamageCalc scales by Attack and rounds down last. The level must still be set
  // here, so ChargeClear has to wait until the arrows are out.
  float damage = _SetAttack * (1 + kLevelBonus * i_ChargeLv);
  if (critical) damage *= CriticalDamagePer / 100;

  const Ref<LightArrow_N> arrow =
      ObjectPool::instance->GetPooled(LightArrow, Position(), _SetRad)->Require<LightArrow_N>();
  arrow->ParamSet1(LightArrow_N::BulletType::Nomal, DamageCalc(damage), _BulletSpeed * SpeedPer / 100,
                   _RangeDistance * RangePer / 100, critical, FirstPenetrate, _ElaseTime, _SetOrbit);
  if (_SetOrbit) OrbitAllowList.push_back(arrow);
}

void PlayerBase::Fire(const Flight& flight, float rad) {
  ArrowShot(flight.Attack, rad, flight.Speed, flight.Range, flight.Lifetime, flight.Orbit);
}

/// One true arrow, and `count` more that stray in angle and in speed.
void PlayerBase::FireScatter(const Flight& flight, float rad, int count, float angleSpread, float speedSpread) {
  Fire(flight, rad);
  for (int arrow = 0; arrow < count; ++arrow) {
    const float stray = Random::Float(-angleSpread, angleSpread);
    Fire(flight.At(flight.Speed + Random::Float(-speedSpread, speedSpread)), rad + stray);
  }
}

void PlayerBase::RapidShot() {
  ArrowIconReload();
  if (i_ArrowStock <= 0) {
    FlyTextCanvas::Instance->FlyTextPop("empty");
    SoundPool::Instance->PlaySound("Pyoro3");
    return;
  }
  ShotEndMove = true;
  // Clearing her speed first makes the hop the same whether she was rising or falling.
  RB2D->Velocity = {};
  RB2D->AddForce(kShotHop);
  RB2D->GravityScale = f_DefaultGravity;

  const Ref<Object> target = NearTargetSerch();
  const float rad = AimAt(target);
  TargetFlip(target);
  TakeShotPose(rad);
  // Fires before the stock drops, so a full quiver still counts as full for ArrowMaxCrit. The
  // critical is spent once after the whole volley, so a granted one covers all its arrows.
  FireBow(rad);

  ZoomCamera2D::Instance->CameraShake(3, 0.03f);
  --i_ArrowStock;
  SpendCritical();
  ArrowIconReload();
}

void PlayerBase::FireBow(float rad) {
  using enum WeaponMods::RapidBulletType;
  float pitch = 1;
  switch (RapidMods->rapidbullettype) {
    case R_Single:
      Fire({.Attack = 32, .Speed = 5, .Range = 2}, rad);
      break;
    case R_Double:
      // Neither arrow flies along the aim itself: they leave 2 degrees to each side of it.
      for (const int turn : {2, -2}) Fire({.Attack = 17, .Speed = 4, .Range = 1.7f}, rad + turn);
      pitch = 1.1f;
      break;
    case R_Triple:
      for (const int turn : {0, 3, -3}) Fire({.Attack = 12, .Speed = 3.5f, .Range = 1.5f}, rad + turn);
      pitch = 1.1f;
      break;
    case R_SlowBreaker:
      Fire({.Attack = 45, .Speed = 1, .Range = 3}, rad);
      break;
    case R_MasterKey:
      // Seven arrows in all: one true, and six up to 13 degrees off with speeds from 3.5 to 5.5.
      FireScatter({.Attack = 7, .Speed = 4.5f, .Range = 1}, rad, 6, 13, 1);
      break;
    case R_Faster:
      Fire({.Attack = 28, .Speed = 6, .Range = 10}, rad);
      break;
    case R_NurfGun:
      FireScatter({.Attack = 15, .Speed = 3, .Range = 1}, rad, 2, 90, 1);
      break;
    case R_Oblivex:
      return;
  }
  SoundPool::Instance->PlaySound("LightShot2", 0, pitch);
}

/// The arrow that a jump fires. It costs nothing.
void PlayerBase::ModArrowShot(int SetModStatus) {
  const Ref<Object> target = NearTargetSerch();
  // With no target the angle is 0, not the sideways aim of AimAt. The arrow can use a granted
  // critical, but nothing here spends it.
  Fire({.Attack = SetModStatus, .Speed = 5, .Range = 2}, target ? AimAt(target) : 0);
  SoundPool::Instance->PlaySound("LightShot2");
}

void PlayerBase::ChargeShot(float TargetRad) {
  // Let go before the first level, the charge fires nothing and costs nothing, but her gravity and
  // the charge flags must still be put back.
  if (i_ChargeLv <= 0) return ChargeShotEnd(TargetRad);
  // While the touch line is shown the player's own angle wins; otherwise she aims at the nearest
  // target.
  const float rad = TouchInput::Instance->IsLineShown() ? TargetRad : AimAt(NearTargetSerch());

  if (RapidMods->IsOblivex()) {
    EventManager::Instance->Oblivex_ShotEvent();
    FireFinalBeam();
    return;
  }
  // A charge that takes the whole stock is critical. It has to be granted before FireFocus, where
  // the arrows roll for it.
  if (i_ChargeLv == i_ArrowStock) GrantCritical();
  FireFocus(rad);
  ZoomCamera2D::Instance->CameraShake(3 * i_ChargeLv, 0.03f * i_ChargeLv);
  ChargeShotEnd(rad);
}

void PlayerBase::FireFocus(float rad) {
  using enum WeaponMods::ChargeBulletType;
  const int level = i_ChargeLv;
  switch (ChargeMods->chargebullettype) {
    case C_Barage: {
      constexpr Flight kFan{.Attack = 50, .Speed = 4, .Range = 2.5f};
      Fire(kFan, rad);
      // Level 2 adds pairs at 5 and 10 degrees to each side, five arrows with the middle one.
      for (int pair = 1; pair <= level; ++pair) {
        for (const int turn : {-5, 5}) Fire(kFan, rad + turn * pair);
      }
      break;
    }
    case C_Array:
      // Each arrow is 0.4 faster than the one before, so they string out along the aim: level 2
      // fires four, at 5.4, 5.8, 6.2 and 6.6.
      for (int arrow = 1; arrow <= 2 * level; ++arrow) {
        Fire({.Attack = 50, .Speed = 5 + 0.4f * arrow, .Range = 3}, rad + Random::Float(-1, 1));
      }
      break;
    case C_Round:
      Fire({.Attack = 50, .Speed = 5, .Range = 2.5f}, rad);
      for (int turn = 0; turn < 360; turn += 360 / kRingArrows) {
        Fire({.Attack = kRingAttackPerLevel * level / kRingArrows, .Speed = 4, .Range = 2.5f}, rad + turn);
      }
      break;
    case C_Spread:
      FireScatter({.Attack = 50, .Speed = 5, .Range = 1.2f}, rad, 3 * level, 20, 2);
      break;
    case C_Orbit:
      // Looses the arrows already circling and empties the list, so that the new ones below start
      // a ring of their own.
      OrbitShot(rad);
      // In whole degrees: from level 6 up, the remainder makes room for more arrows.
      for (int turn = 0; turn < 360; turn += 360 / (2 * level + 2)) {
        // The turn only counts the arrows, six at level 2 (360 / 6 = 60 a step). OrbitUpdate gives
        // them their places.
        Fire({.Attack = 50, .Speed = 5, .Range = 50, .Lifetime = 60, .Orbit = true}, rad);
      }
      break;
    case C_Mu:
      EffectManager::Instance->Explosion1Emit(Position(), 3, 0.2f, kMagenta);
      SoundPool::Instance->PlaySound("Pyoro3");
      return;
    case C_TimeAllow:
      return;
  }
  SoundPool::Instance->PlaySound("HeavyShot3", 0, 1.4f);
}

void PlayerBase::ChargeShotEnd(float TargetRad) {
  if (i_ChargeLv > 0) {
    ShotEndMove = true;
    if (ChargeParry && Time::HasRunOut(Recast_Parry)) ParryEnabled(true);
    TakeShotPose(TargetRad);
    SpendCritical();
  }
  // The level pays for the shot here, so this must come before ChargeClear sets it to 0.
  i_ArrowStock -= i_ChargeLv;
  RB2D->GravityScale = f_DefaultGravity;
  ChargeClear();
}

/// She stays hanging where she fired it.
void PlayerBase::FireFinalBeam() {
  const float rad = AimAt(ChargeTarget());
  ChargeShotEnd(rad);
  // Must follow ChargeShotEnd, which gives her back her normal gravity.
  RB2D->Velocity = {};
  RB2D->GravityScale = 0;

  Log::Debug("Oblivexエフェクト");
  Scene::Spawn(Resources::Load<Template>("Effect/Oblivex_Laser"), Position(), rad);
  SceneChangeEffect::Instance->ScreenFlash();
  SoundPool::Instance->PlaySound("BarrierBreak1", 0, 1.2f);
  SoundPool::Instance->PlaySound("Vanish1");
  SoundPool::Instance->PlaySoundID(kBeamSound);
  ZoomCamera2D::Instance->CameraShake(20, 2);
}

void PlayerBase::ArrowStockUpdate() {
  if (i_ArrowStock >= i_ArrowStockMax) return;
  // A reload speed of 100 runs the timer twice as fast.
  if (Time::Lap(ArrowReloadTimeCount, 1, Time::Delta() * (1 + ArrowReloadSpeed / 100), Time::HasElapsed)) ArrowReload();
}

void PlayerBase::ArrowReload() {
  if (i_ArrowStock < i_ArrowStockMax) ++i_ArrowStock;
  ArrowIconReload();
}

void PlayerBase::ArrowReloadAll() {
  i_ArrowStock = i_ArrowStockMax;
  ArrowIconReload();
}

/// An arrow that has hit is back in the pool, and may already have been fired again as an ordinary one.
void PlayerBase::OrbitPrune() {
  std::erase_if(OrbitAllowList, [](const Ref<LightArrow_N>& arrow) {
    return !arrow || !arrow->Self().IsActive() || !arrow->OrbitMode || !arrow->ColliderEnabled;
  });
}

void PlayerBase::OrbitUpdate() {
  OrbitPrune();
  // The empty check also keeps the division below from dividing by zero.
  if (PlayerLife <= 0 || OrbitAllowList.empty()) return;
  OrbitRootRad = std::fmod(OrbitRootRad + Time::Delta() * kOrbitDegreesPerSecond, 360.0f);
  // Worked out afresh after the pruning, so the ring closes up when an arrow is gone: six arrows
  // stand 60 degrees apart, five stand 72.
  const int spacing = 360 / static_cast<int>(OrbitAllowList.size());
  float rad = OrbitRootRad;
  for (const Ref<LightArrow_N>& arrow : OrbitAllowList) {
    arrow->Self().SetAngle(rad);
    arrow->Self().SetPosition(Position() + Heading(rad) * kOrbitRadius);
    rad += spacing;
  }
}

void PlayerBase::OrbitShot(float SetRad) {
  if (PlayerLife <= 0) return;
  OrbitPrune();
  for (const Ref<LightArrow_N>& arrow : OrbitAllowList) arrow->OrbitShot(SetRad);
  // A loosed arrow left in the list would be pulled back to her by the next OrbitUpdate.
  OrbitAllowList.clear();
}

void PlayerBase::OrbitReset() {
  OrbitPrune();
  for (const Ref<LightArrow_N>& arrow : OrbitAllowList) arrow->Elased();
  OrbitAllowList.clear();
}
