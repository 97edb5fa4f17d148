#include "core/ConfigHolder.h"
#include "core/SoundPool.h"
#include "core/ZoomCamera2D.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerBase.h"
#include "player/TouchInput.h"
#include "player/WeaponMods.h"

namespace {

constexpr Vec2 kEventPopForce{0, 10};

/// A dash is this much stronger than a kick's bounce.
constexpr float kDashBoost = 1.5f;

// Units per second; the brake is per second squared.
constexpr float kDriftSpeed = 0.5f;
constexpr float kSpeedLimit = 5;
constexpr float kHoverBrake = 10;

/// How far to each side the ground is felt for. Her collider is wider than this, so that a wall never counts.
constexpr float kFootSpread = 0.046f;

constexpr float kJumpArrowRecast = 1;
constexpr float kLostBelow = -100;
constexpr float kStuckSeconds = 3;

}  // namespace

void PlayerBase::JumpInput(Vec2 InputVec) {
  EventMove = false;
  if (b_Grounded && !TouchInput::Instance->IsLineShown()) {
    TakeOff();
    RB2D->AddForce(JumpVec * f_JumpPower);
    SoundPool::Instance->PlaySound("Jump2", 0, 1.2f);
    return;
  }

  const ConfigHolder& config = *ConfigHolder::Instance;
  Vec2 direction = InputVec * config.MoveInvertGet();
  // Out of a charge the dash is the shot's recoil, whichever way the two are set to go.
  if (i_ChargeLv > 0 && config.MoveInvert != config.AimInvert) direction = -direction;
  if (b_Grounded && direction.Y > 0) TakeOff();

  BeginDash();
  if (RapidMods->IsOblivex() && i_ChargeLv > 0) return;
  RB2D->AddForce(direction * kDashBoost * f_DashPower);
  RB2D->GravityScale = 0;
  SoundPool::Instance->PlaySound("SaveDoarOpen1", 0, Random::Looks().Float(1.9f, 2.2f));
}

/// What her amulet does when she leaves the ground.
void PlayerBase::TakeOff() {
  if (JumpCritical && !b_Chargeng) GrantCritical();
  if (JumpArrow > 0 && Time::HasRunOut(Recast_JumpArrow)) {
    ModArrowShot(FloorToInt(JumpArrow));
    Recast_JumpArrow = kJumpArrowRecast;
  }
}

void PlayerBase::BeginDash() {
  ShotEndMove = false;
  b_DashGravityZero = true;
  DashBeforePos = Position();
  RB2D->Velocity = {};
}

void PlayerBase::ChargeStart() {
  RB2D->Velocity = {};
  RB2D->GravityScale = 0;
  b_Chargeng = b_Stopping = ShotEndMove = true;
  Dial.ChargeRingReset();
  TakeAimPose();
  ShowPose();
}

void PlayerBase::ChargingMove(Vec2 InputVec) {
  if (RapidMods->IsOblivex()) return;
  ShotEndMove = false;
  RB2D->Velocity = InputVec * ConfigHolder::Instance->AimInvertGet() * kDriftSpeed;
}

void PlayerBase::ChargengUpdate() {
  if (!b_Chargeng) return;
  TakeAimPose();
  if (i_ChargeLv < i_ChargeMaxLv && i_ChargeLv < i_ArrowStock) {
    f_ChargeTime += Time::Delta() * (1 + f_ChargeSpeed / 100);
    if (Time::HasElapsed(f_ChargeTime, 1)) ChargeLevelUp();
  }
  RB2D->GravityScale = 0;
}

void PlayerBase::ChargeLevelUp() {
  ++i_ChargeLv;
  f_ChargeTime = 0;
  ChargeIconReload();
  ZoomCamera2D::Instance->CameraShake(3, 0.03f);
  if (i_ChargeLv < i_ChargeMaxLv) {
    SoundPool::Instance->PlaySound("BarrierChange1", 0, 1 + 0.05f * i_ChargeLv);
  } else {
    SoundPool::Instance->PlaySound("ChargeMax");
  }
}

/// Leaves her gravity to the caller.
void PlayerBase::ChargeClear() {
  b_Chargeng = b_Stopping = false;
  f_ChargeTime = 0;
  i_ChargeLv = 0;
  ArrowIconReload();
}

void PlayerBase::EventReset() {
  ChargeClear();
  Dial.ChargeRingReset();
  RB2D->GravityScale = f_DefaultGravity;
  RB2D->AddForce(kEventPopForce);
  actionanim = ActionAnim::DownMove;
}

void PlayerBase::GroundCheck() {
  const auto feels = [this](float side) {
    return Physics::LineCast(Position(), Position() + Vec2{side, f_GroundedMargin}, GroundedLayer).has_value();
  };
  const bool standing = !b_Chargeng && (feels(-kFootSpread) || feels(kFootSpread));
  // Her aiming and standing pictures face opposite ways, so this keeps her looking where she shot.
  if (standing && !b_Grounded && ShotEndMove && RB2D->Velocity.X == 0) SetFlipped(!Ren->FlipX);
  b_Grounded = standing;
}

void PlayerBase::DashAndBrakeUpdate() {
  f_AfterDashDis = Distance(DashBeforePos, Position());
  if (b_DashGravityZero && f_AfterDashDis >= f_MaxDashDis) {
    RB2D->GravityScale = f_DefaultGravity;
    b_DashGravityZero = false;
  }
  if (b_Stopping) RB2D->Velocity = MoveToward(RB2D->Velocity, {}, Time::Delta() * kHoverBrake);
}

void PlayerBase::RB2D_RimitCheck() {
  Vec2& velocity = RB2D->Velocity;
  velocity = {std::clamp(velocity.X, -kSpeedLimit, kSpeedLimit), std::clamp(velocity.Y, -kSpeedLimit, kSpeedLimit)};
}

void PlayerBase::EternalDropEnd() {
  if (Position().Y < kLostBelow) WarpBack();
}

void PlayerBase::WallInCheckUpdate() {
  const Vec2 reach = Self().Up() * 0.01f;
  const bool buried = Physics::LineCast(Position() - reach, Position() + reach, GroundedLayer).has_value();
  InWallTime = buried ? InWallTime + Time::Delta() : 0;
  if (Time::HasExceeded(InWallTime, kStuckSeconds)) WarpBack();
}

void PlayerBase::WarpBack() {
  Self().SetPosition(TeleportPos);
  ZoomCamera2D::Instance->Self().SetPosition(TeleportPos);
}
