// The steps that Vozo's patterns share, and the opener of her phases.

#include "core/SceneChangeEffect.h"
#include "core/ScreenEffectManager.h"
#include "core/SoundPool.h"
#include "enemies/EnemyBase.h"
#include "enemies/bosses/area5/Area5Boss.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Follower.h"

namespace {

constexpr Fan kSingleShot{.Lopsided = true};

constexpr int kFadeSteps = 10;
constexpr float kFadeStep = 1.0f / kFadeSteps;

}  // namespace

Routine Area5Boss::AttackReset() {
  Spheres.SphereRotateSpeed = VozoSpheres::kUsualRotateSpeed;
  Spheres.SphereCollect();
  VozoMoveTargetPos = Vozo->Position();
  VozoRB2D->Velocity = {};
  Body.LowerBow();
  MainShotCharge = false;
  co_await Fight.AttackReset();
}

Routine Area5Boss::PhaseAttackLaser() {
  Fight.enemybase->FixedInbisible = true;
  co_await TakeTheCentre();

  // The teleport ends by laying her open.
  Fight.enemybase->FixedInbisible = true;
  PlayerFollower_s->ShieldSetting();
  Spheres.SphereMarge(false, false, false, false);
  ScreenEffectManager::Instance->ScreenEffect_Basic();
  Start(MainShot1({.SetChargeTime = 5 - 0.4f * Fight.Phase, .SetWidth = 1.25f, .SetElaseTime = 3}));
  co_await AwaitMainShot();

  PlayerFollower_s->ShieldEnd();
  Fight.enemybase->FixedInbisible = false;
}

Routine Area5Boss::TakeTheCentre() {
  co_await AttackReset();
  co_await VozoTeleport();
}

Routine Area5Boss::VozoTeleport() {
  Fight.enemybase->FixedInbisible = true;
  Spheres.SphereMarge(true, true, true, true);
  Spheres.Send(VozoSpheres::kRed, {1.5f, 1.5f});
  Spheres.Send(VozoSpheres::kGreen, {1.5f, -1.5f});
  Spheres.Send(VozoSpheres::kBlue, {-1.5f, -1.5f});
  Spheres.Send(VozoSpheres::kYellow, {-1.5f, 1.5f});
  SceneChangeEffect::Instance->ScreenFlash();
  ShieldEffectEnabled = false;
  co_await Fade(-kFadeStep);

  Vozo->SetPosition(kArenaCentre);
  VozoMoveTargetPos = kArenaCentre;
  Spheres.NowMoveSpeed = 0;
  Body.Chargeng = true;
  co_await WaitTime(1);

  Spheres.SphereCollect();
  ScreenEffectManager::Instance->ScreenEffect_Basic();
  ShieldEffectEnabled = true;
  co_await Fade(kFadeStep);
  Fight.enemybase->FixedInbisible = false;
}

Routine Area5Boss::Fade(float step) {
  for (int i = 0; i < kFadeSteps; ++i) {
    Body.Ren->Tint.A += step;
    Body.BowRen->Tint.A += step;
    co_await WaitTime(0.05f);
  }
}

Routine Area5Boss::MainShot1(MainShot shot) {
  Body.Chargeng = MainShotCharge = true;
  const Fan fan = shot.SetWayCount == 1 ? kSingleShot : Fan{shot.SetRadWidth, 2 * shot.SetWayCount};
  EnemyLaserParams params = TimedLaser(shot.SetChargeTime, shot.SetElaseTime, shot.SetWidth);
  params.Homing = true;
  params.HomingTime = shot.SetChargeTime * shot.SetHomingMagin;

  std::vector<Ref<Object>> lasers;
  for (int i = 0; i < fan.Count(); ++i) {
    lasers.push_back(Guns.FireLaser(Vozo, AimAtPlayer(Vozo) + fan.Offset(i), params));
  }

  // What is left of the charge counts down. She follows while it is at least the homing time, so also in the frame in
  // which the aim lines turn white, and looses once nothing is left: with the beam, or a frame after it when she has
  // followed to the end.
  double charged = 0;
  while (!Time::HasExceeded(charged, shot.SetChargeTime - params.HomingTime)) {
    for (int i = 0; i < fan.Count(); ++i) {
      lasers[i]->SetPosition(Vozo->Position());
      lasers[i]->SetAngle(AimAtPlayer(Vozo) + fan.Offset(i));
    }
    charged += Time::Delta();
    co_await NextFrame();
  }
  SoundPool::Instance->PlaySound("ChargeMax", 0, 0.7f);
  while (!Time::HasElapsed(charged, shot.SetChargeTime)) {
    charged += Time::Delta();
    co_await NextFrame();
  }

  Body.Loose();
  while (lasers.front() && lasers.front()->IsActive()) co_await NextFrame();
  MainShotCharge = false;
}

Routine Area5Boss::AwaitMainShot() {
  while (MainShotCharge) co_await WaitFrame();
  co_await WaitTime(1.5f);
}
