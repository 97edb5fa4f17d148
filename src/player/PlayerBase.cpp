/*
 * Wires the archer to her parts and sets the order in which her systems run, while the work itself
 * sits in the methods called here. OnCreate gathers her own components, OnFirstFrame the icons and
 * starting stats. After that, movement, charge and pose advance in the physics step, and timers,
 * effects and displays once a frame.
 */
#include "player/PlayerBase.h"

#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"

void PlayerBase::Describe(Schema<PlayerBase>& schema) {
  schema.Field("playertype", &PlayerBase::playertype)
      .Field("f_DefaultGravity", &PlayerBase::f_DefaultGravity)
      .Field("GroundedLayer", &PlayerBase::GroundedLayer)
      .Field("KickLayer", &PlayerBase::KickLayer)
      .Field("LightArrow", &PlayerBase::LightArrow)
      .Field("Blur_B", &PlayerBase::Blur_B)
      .Field("Blur_R", &PlayerBase::Blur_R)
      .Field("ShieldReloadEnabled", &PlayerBase::ShieldReloadEnabled)
      .Field("Debug_Inbinsible", &PlayerBase::Debug_Inbinsible)
      .Method("GameOverCoroutine", &PlayerBase::GameOverCoroutine);
}

void PlayerBase::OnCreate() {
  // When the claim fails, nothing below is looked up and the references stay unset.
  if (!Instance.Claim(*this)) return;
  Anim = Require<Animator>();
  Ren = Require<SpriteRenderer>();
  BowRen = Require<SpriteRenderer>("Bow");
  GhostRen = Require<SpriteRenderer>("PlayerEffect/Ghost");
  GhostRen->SetEnabled(false);
  RimRen = Require<SpriteRenderer>("PlayerEffect/Rim");
  HeartRen = Require<SpriteRenderer>("PlayerEffect/Heart");
  RB2D = Require<RigidBody>();
  DarknessObj = Require("PlayerEffect/DarkMask");
  ShieldEffect = Require<SpriteRenderer>("PlayerEffect/Shield");
  ParryEffectGet();
  Dial.ChargeRingGet(Self());
  Marker.PlayerMakerGet(Self());
}

void PlayerBase::OnFirstFrame() {
  BowSpriteGet();
  ArrowIconGet();
  LifeIconGet();
  UniqueIconGet();
  // Tints an icon that UniqueIconGet has to find first.
  NextCritIconReload();
  FirstStatsSet();
}

void PlayerBase::OnPhysicsStep() {
  GroundCheck();
  DashAndBrakeUpdate();
  ChargengUpdate();
  AnimationSet();
  RB2D_RimitCheck();
}

void PlayerBase::OnFrame() {
  BlinkUpdate();
  ArrowStockUpdate();
  KickCheck();
  BlurUpdate();
  // A critical already earned by an action needs no check of her state.
  if (!NextCritical) NextCritCheck();
  Dial.ChargeRingAnimation({b_Chargeng, i_ChargeLv, i_ChargeMaxLv, static_cast<float>(f_ChargeTime)});
  ParryEffectAnim();
  ShieldUpdate();
  RecastCounting();
  Marker.PlayerMakerUpdate();
  OrbitUpdate();
  EternalDropEnd();
  WallInCheckUpdate();
}

// The counters are not stopped at zero and simply run on below it. A parry sets Recast_Parry to 5,
// which takes five seconds to count down.
void PlayerBase::RecastCounting() {
  ReCast_KickExp -= Time::Delta();
  Recast_Parry -= Time::Delta();
  Recast_JumpArrow -= Time::Delta();
}
