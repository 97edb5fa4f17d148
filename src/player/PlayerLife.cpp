#include "core/BGMPool.h"
#include "core/DamageUI.h"
#include "core/FlyTextCanvas.h"
#include "core/MainManager.h"
#include "core/ScreenEffectManager.h"
#include "core/SoundPool.h"
#include "core/WayOn.h"
#include "core/ZoomCamera2D.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routines/OnFault.h"
#include "player/PlayerBase.h"
#include "ui/ContinueWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"
#include "ui/RunEnd.h"
#include "ui/TierUIRoot.h"
#include "world/TapStartRoot.h"

namespace {

// Seconds.
constexpr float kInvincibleAfterHit = 3;
constexpr float kInvincibleAfterDeflect = 1;
constexpr float kShieldRechargeTime = 10;
constexpr float kParryRecast = 5;

/// How far beside her, toward the middle of the view, the number of a life lost rises, so that it never covers her.
constexpr float kNumberAside = 0.36f;

constexpr float kRevengeAttack = 50;
constexpr int kEventLives = 5;

/// Backward for a sprite that is not flipped.
constexpr Vec2 kDeathKnock{10, 30};
constexpr float kDeathGravity = 0.1f;
constexpr float kDeathTimeScale = 0.7f;

/// By the number of shields held, from one.
constexpr std::array kShieldColors{Color{1, 1, 1, 0.3f}, Color{0.2f, 1, 0.2f, 0.3f}, Color{0.2f, 1, 1, 0.3f},
                                   Color{1, 0.2f, 1, 0.3f}, Color{1, 0.5f, 0.1f, 0.3f}};

}  // namespace

void PlayerBase::Damage() {
  if (Time::IsStopped() || !IsOpenToHits() || !Time::HasRunOut(InbinsibleTimeCount)) return;
  if (On_Parry) {
    Deflect("PARRY", kMagenta);
    Recast_Parry = kParryRecast;
  } else if (ShieldCount >= 1 && b_Chargeng) {
    Deflect("GUARD", kWhite);
    ShieldDown();
  } else {
    PlayerLifeDown();
  }
}

void PlayerBase::Deflect(std::string_view text, Color color) {
  FlyTextCanvas::Instance->FlyTextPop(text, color);
  ScreenEffectManager::Instance->ScreenEffect_Basic();
  SoundPool::Instance->PlaySound("Can1", 0, 1.5f);
  InbinsibleTimeCount = kInvincibleAfterDeflect;
}

void PlayerBase::PlayerLifeDown() {
  if (!Debug_Inbinsible) --PlayerLife;
  if (PlayerLife == 1) Life1SE_v();
  ++GameOverWindow::Instance->Count_DamageTaken;
  const float aside = Position().X > ZoomCamera2D::Instance->Position().X ? -kNumberAside : kNumberAside;
  DamageUI::Instance->DamagePopUp(-1, Position() + Vec2{aside, 0}, DamageUI::PopType::Player);
  ScreenEffectManager::Instance->ScreenEffect_Basic(ScreenEffectManager::kBlink, kRed);
  LifeIconReload();
  SoundPool::Instance->PlaySound("DamageSE", 0, 1.1f);
  InbinsibleTimeCount = InbinsibleTime / 100 + kInvincibleAfterHit;
  ZoomCamera2D::Instance->CameraShake(7, 0.2f);

  if (PlayerLife <= 0) {
    GameOver(false);
  } else if (RevengeExplosion > 0) {
    ModExplosionEffect({}, RevengeExplosion, kRevengeAttack);
  }
}

void PlayerBase::LifeRecovery(int AddLife) {
  PlayerLife = std::min(PlayerMaxLife, PlayerLife + AddLife);
  LifeIconReload();
  SoundPool::Instance->PlaySound("Pyoro3", 1);
}

void PlayerBase::EventRecovery() {
  PlayerLife = std::min(PlayerMaxLife, PlayerLife + kEventLives);
  LifeIconReload();
  FlyTextCanvas::Instance->FlyTextPop("<color=#ff6666>LIFE +5</color>");
}

void PlayerBase::Life1SE_v() { Start(Life1SE()); }

/// Two double beats, like a heart's.
Routine PlayerBase::Life1SE() {
  for (int beat = 0; beat < 4; ++beat) {
    SoundPool::Instance->PlaySound("Life1SE", 0, 2);
    co_await WaitSeconds(beat % 2 == 0 ? 0.1f : 0.2f);
  }
}

void PlayerBase::ShieldMaxCharge() {
  ShieldCount = ChargeShield;
  ShieldEffectReload();
}

void PlayerBase::ShieldDown() {
  ShieldEffect->Tint.A = 1;
  --ShieldCount;
  ShieldEffectReload();
}

void PlayerBase::ShieldOverCheck() {
  if (ShieldCount <= ChargeShield) return;
  ShieldCount = ChargeShield;
  ShieldRechargeTimeElapsed = 0;
}

/// Also without any shields to hold, or the picture would stay on her after a swap in the middle of a hover.
void PlayerBase::ShieldUpdate() {
  if (ShieldReloadEnabled && ShieldCount < ChargeShield) {
    if (Time::Lap(ShieldRechargeTimeElapsed, kShieldRechargeTime, Time::Delta(), Time::HasElapsed)) ++ShieldCount;
  }
  ShieldEffectReload();
}

void PlayerBase::ShieldEffectReload() {
  Color& tint = ShieldEffect->Tint;
  if (!b_Chargeng || ShieldCount < 1) {
    tint = Lerp(tint, tint.WithAlpha(0), 6 * Time::Delta());
  } else if (ShieldCount <= std::ssize(kShieldColors)) {
    tint = Lerp(tint, kShieldColors[ShieldCount - 1], 3 * Time::Delta());
  }
}

void PlayerBase::ParryEffectGet() {
  ParryEffectObj = Require("PlayerEffect/Parry");
  ParryEffectRen = ParryEffectObj->Require<SpriteRenderer>();
}

void PlayerBase::ParryEnabled(bool SetEnabled) {
  On_Parry = SetEnabled;
  ParryEffectRen->Tint = kMagenta.WithAlpha(SetEnabled ? 0.3f : 0);
  if (SetEnabled) ParryEffectObj->SetScale({0.2f, 0.2f});
}

/// The parry clock runs all the time, and a window lasts only until its next tick.
void PlayerBase::ParryEffectAnim() {
  if (On_Parry) {
    ParryEffectObj->SetScale(MoveToward(ParryEffectObj->Scale(), {0.5f, 0.5f}, 5 * Time::Delta()));
    ParryEffectRen->Tint = kMagenta;
  }
  if (Time::Lap(ParryTimeElapsed, ParryTime, Time::Delta(), Time::HasElapsed)) ParryEnabled(false);
}

void PlayerBase::GameOver(bool isRetry) {
  TapStartRoot::Instance->BeforeBGM = BGMPool::Instance->LastTrack(0);
  MainUI::Instance->MainUI_Enabled(false);
  OrbitReset();
  BGMPool::Instance->AllBGMEnd(true, 0.5f);

  Ren->SortingLayer = SortingLayer::Named("UpPlayer");
  ChargeClear();
  actionanim = ActionAnim::Damage;
  if (!isRetry) {
    RB2D->GravityScale = kDeathGravity;
    RB2D->Velocity = {};
    RB2D->AddForce({Ren->FlipX ? -kDeathKnock.X : kDeathKnock.X, kDeathKnock.Y});
  }
  MainManager::Instance->SetControl(false);
  StopAllRoutines();
  Call("GameOverCoroutine");
}

Routine PlayerBase::GameOverCoroutine() {
  // A fall that cannot reach its window or its results still ends the run as they would, and gives back a whole archer
  // at the base.
  const OnFault cutShort(RunEnd::CutShort);
  const WayOn::Hold leading("the fall");
  // The run may end here, if no continue is taken.
  TierUIRoot::Instance->Owe();
  Time::SetScale(kDeathTimeScale);
  co_await WaitSeconds(1);
  Time::SetScale(0);
  if (MainManager::Instance->HoldsAnyGem() && MainManager::Instance->AreaCount < MainManager::kLastArea) {
    ContinueWindow::Instance->ContinueWindowPop();
  } else {
    co_await Resulting();
  }
}

Routine PlayerBase::Resulting() {
  co_await RunEnd::ReturnToBase("Game Over");
  RB2D->GravityScale = f_DefaultGravity;
  actionanim = ActionAnim::Idle;
  while (!b_Grounded) co_await NextFrame();
  MainManager::Instance->SetControl(true);
}
