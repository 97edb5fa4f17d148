// What follows the final shot: time turned back, or Vozo undone and the two friends together again.
// The true ending in order: Pulse, UndoVozo, Descend and Embrace, then the wipe and the staff roll.

#include "core/MainManager.h"
#include "core/SceneChangeEffect.h"
#include "core/ScreenEffectManager.h"
#include "core/SoundPool.h"
#include "core/WayOn.h"
#include "core/ZoomCamera2D.h"
#include "platform/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routines/OnFault.h"
#include "platform/scene/Scene.h"
#include "player/Follower.h"
#include "player/PlayerBase.h"
#include "ui/RunEnd.h"
#include "world/story/EventManager.h"

namespace {

/// The true ending takes about half a minute before its staff roll.
constexpr double kLongestEnding = 60;

/// Each pulse is higher than the last, and follows it sooner.
constexpr int kPulses = 15;
constexpr float kFirstPulseSeconds = 0.7f;
constexpr float kPulseQuickening = 0.8f;
constexpr float kPitchPerPulse = 1.0f / 40;

constexpr int kDescentFrames = 300;

/// They fly at 1 unit a second, but an archer who is farther off than this hurries, so as not to miss the embrace.
constexpr float kDescentReach = 4.9f;
constexpr Vec2 kArcherLanding{-0.26f, -1.8f};
constexpr Vec2 kZezaLanding{0.26f, -1.8f};
constexpr float kGentleGravity = 0.3f;

constexpr Vec2 kLeapForce{45, 45};

/// Where the archer stands in Zeza's arms, and how fast the leap's last frame takes her there.
constexpr Vec2 kEmbraceOffset{-0.05f, 0};
constexpr float kEmbraceSpeed = 6;

void SpawnEffect(std::string_view name, Vec2 position, Ref<Object> parent = {}) {
  Scene::Spawn(Resources::Load<Template>(Concat("Effect/", name)), position, 0, parent);
}

Routine Pulse() {
  float seconds = kFirstPulseSeconds;
  for (int pulse = 0; pulse < kPulses; ++pulse) {
    SoundPool::Instance->PlaySound("Vanish1", 0, 1 + pulse * kPitchPerPulse);
    ScreenEffectManager::Instance->ScreenEffect_Basic(0.03f, kWhite);
    ZoomCamera2D::Instance->CameraShake(3, 0.1f);
    co_await EventManager::WaitTime(seconds);
    seconds *= kPulseQuickening;
  }
}

Routine UndoVozo() {
  SceneChangeEffect::Instance->ScreenFlash();
  co_await EventManager::WaitTime(2);

  SceneChangeEffect::Instance->ScreenFlash(kWhite, 0.5f);
  SoundPool::Instance->PlaySound("BigExplosion1", 0, 1.8f);
  ZoomCamera2D::Instance->CameraShake(20, 2);
  const Ref<Object> boss = MainManager::FindTag("Boss_Area5");
  const std::vector<Object*>& enemies = Scene::Tagged("ActiveEnemy");
  SpawnEffect("Oblivex_Effect_Vozo", enemies.empty() ? boss->Position() : enemies.back()->Position());
  co_await EventManager::WaitTime(5);

  boss->Send("EndDestroy");
  boss->Destroy();
  SpawnEffect("Dawn", {}, MainManager::Instance->MapObjPool);
}

/// The two float down from wherever the battle left them, and land face to face.
Routine Descend(Ref<Follower> zeza, Ref<Object> body) {
  PlayerBase& player = *PlayerBase::Instance;
  const Ref<SpriteRenderer> picture = body->Require<SpriteRenderer>("Follower");
  player.ShotEndMove = false;
  player.EventMove = true;
  // The final shot's recoil would hand her gravity back on the way.
  player.b_DashGravityZero = false;
  player.actionanim = PlayerBase::ActionAnim::SideMove;
  zeza->actionanim = Follower::ActionAnim::SideMove;
  player.SetFlipped(player.Position().X > 0);
  picture->FlipX = body->Position().X <= 0;

  const float pace = std::max(1.0f, Distance(player.Position(), kArcherLanding) / kDescentReach);
  for (int frame = 0; frame < kDescentFrames; ++frame) {
    player.RB2D->GravityScale = 0;
    player.Self().SetPosition(MoveToward(player.Position(), kArcherLanding, pace * Time::Delta()));
    body->SetPosition(MoveToward(body->Position(), kZezaLanding, Time::Delta()));
    co_await EndOfFrame();
  }

  player.SetFlipped(false);
  picture->FlipX = true;
  zeza->movingmode = Follower::MovingMode::EndEvent;
  player.RB2D->GravityScale = body->Require<RigidBody>()->GravityScale = kGentleGravity;
  while (!player.b_Grounded) co_await NextFrame();
  player.actionanim = PlayerBase::ActionAnim::Idle;
}

Routine Embrace(Ref<Follower> zeza, Ref<Object> body) {
  PlayerBase& player = *PlayerBase::Instance;
  player.RB2D->AddForce(kLeapForce);
  co_await EventManager::WaitTime(0.5f);

  player.RB2D->Velocity = {};
  player.SetFlipped(false);
  const Vec2 arms = body->Position() + kEmbraceOffset;
  player.Self().SetPosition(MoveToward(player.Position(), arms, kEmbraceSpeed * Time::Delta()));
  player.actionanim = PlayerBase::ActionAnim::Event_Hug;
  zeza->movingmode = Follower::MovingMode::Event_Hug;
  SpawnEffect("Embrace", arms, MainManager::Instance->MapObjPool);
}

}  // namespace

void EventManager::GoOnToTheEnd() {
  Log::Debug("the ending goes on to its results");
  // What is left of the ending's own routines must not take it up again later.
  StopAllRoutines();
  if (!MainManager::Instance->HoldsEveryGem()) return RunEnd::StartFinish(std::string(kBadEndTitle));
  OnEndrollAdSkip = true;
  CountTheStaffRoll();
  RunEnd::StartFinish(std::string(kRollTitle));
}

Routine EventManager::BadEndCoroutine() {
  // An ending that a fault cuts short still leads to its results, and home; the road home looks after itself.
  bool finishing = false;
  const OnFault finish([&finishing] {
    if (!finishing) RunEnd::StartFinish(std::string(kBadEndTitle));
  });
  const WayOn::Hold leading("the bad ending", kLongestEnding);
  SoundPool::Instance->PlaySound("Vanish1", 0, 1.2f);
  SceneChangeEffect::Instance->ScreenFlash();
  SpawnEffect("Oblivex_Effect_Machine", MainManager::FindTag("MapObj_TimeLerpMachine")->Position());
  SoundPool::Instance->PlaySound("Oblivex_SE");
  co_await WaitTime(7);
  finishing = true;
  co_await RunEnd::Finish(std::string(kBadEndTitle));
}

Routine EventManager::TrueEndCoroutine() {
  // An ending that a fault cuts short still leads to the staff roll, and what it gives.
  bool rolling = false;
  const OnFault roll([this, &rolling] {
    if (!rolling) Start(StaffRoll());
  });
  const WayOn::Hold leading("the true ending", kLongestEnding);
  MainManager::Instance->DropItemPoolReset();
  co_await WaitTime(3);
  Log::Debug("Oblivex True");
  co_await Pulse();
  co_await UndoVozo();

  const Ref<Follower> zeza = MainManager::FindTag("Follower_Root")->Require<Follower>();
  const Ref<Object> body = zeza->Require("Parts_Root");
  co_await Descend(zeza, body);
  co_await WaitTime(3);
  co_await Embrace(zeza, body);
  co_await WaitTime(3);

  co_await SceneChangeEffect::Instance->Cover(true);
  co_await WaitTime(2);
  rolling = true;
  Start(StaffRoll());
}
