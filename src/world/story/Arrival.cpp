// The arrival at the end of time, where Vozo shoots at the archer out of the dark.
// In order: Ambush, where the dark falls; then the final boss, or StrikeDown, Mourn, Withdraw and WakeTimeMachine.

#include "core/EffectManager.h"
#include "core/MainManager.h"
#include "core/ObjectPool.h"
#include "core/SceneChangeEffect.h"
#include "core/ScreenEffectManager.h"
#include "core/SoundPool.h"
#include "core/WayOn.h"
#include "enemies/EnemyLaser.h"
#include "enemies/EnemyManager.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routines/OnFault.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Scene.h"
#include "player/ItemManager.h"
#include "player/PlayerBase.h"
#include "ui/MainUI.h"
#include "world/story/EventManager.h"

namespace {

constexpr float kDarkeningRate = 0.8f;
constexpr float kDarkEnough = 0.95f;

constexpr float kLaserWidth = 0.5f;
constexpr float kLaserSeconds = 0.1f;
constexpr int kLaserSound = 4;
constexpr float kSlowMotion = 0.25f;

constexpr Vec2 kZezaKnockBack{-80, 100};
constexpr Vec2 kStumbleForce{-40, 40};
constexpr Vec2 kVozoExit{3, 1};

/// Units per second.
constexpr float kMourningPace = 0.2f;

Ref<Object> SpawnMapObject(std::string_view name) {
  const Ref<Object> copy =
      Scene::Spawn(Resources::Load<Template>(Concat("MapObj/", name)), MainManager::Instance->MapObjPool);
  copy->Name = name;
  return copy;
}

/// The light fails, and something glints in the dark.
Routine Ambush(Ref<Object> vozo, Ref<SpriteRenderer> darkness) {
  vozo->Require("Shield")->SetActive(false);
  vozo->Require<Animator>()->Play("Idle_Mask");
  vozo->Require<SpriteRenderer>()->Tint = kClearBlack;
  vozo->Require<SpriteRenderer>()->FlipX = true;
  darkness->Tint = kClearWhite;
  co_await EventManager::WaitTime(4);

  while (darkness->Tint.A < kDarkEnough) {
    darkness->Tint = Lerp(darkness->Tint, kBlack, kDarkeningRate * Time::Delta());
    co_await EndOfFrame();
  }
  co_await EventManager::WaitTime(2);

  SoundPool::Instance->PlaySound("ChargeMax", 0, 0.7f);
  vozo->Require<ParticleSystem>("PreAttackParticle")->Emit(1);
  co_await EventManager::WaitTime(2);
  darkness->Tint = kClearBlack;
}

/// The gemstones are too few to make a shield, and fly apart.
void ScatterGems(Object& zeza) {
  const std::array gems = MainManager::Instance->Gems();
  bool scattered = false;
  for (size_t gem = 0; gem < gems.size(); ++gem) {
    const Ref<RigidBody> sphere = zeza.Require<RigidBody>(Concat("Boss_Sphere_", gem + 1));
    sphere->Self().SetActive(gems[gem] == 1);
    if (gems[gem] != 1) continue;

    const float across = Random::Int(-150, 149);
    const float up = Random::Int(200, 299);
    sphere->GravityScale = 1;
    sphere->AddForce({across, up});
    scattered = true;
  }
  if (scattered) SoundPool::Instance->PlaySound("BarrierBreak1", 0, 1.2f);
  MainManager::Instance->GemReset();
}

void FireAtArcher(Vec2 from) {
  const float aim = MainManager::GetAim(from, PlayerBase::Instance->Position());
  const Asset<Template> beam = Resources::Load<Template>("Enemy/EnemyAttack/EnemyLaser");
  const Ref<EnemyLaser> laser = ObjectPool::instance->GetPooled(beam, from, aim)->Require<EnemyLaser>();
  laser->ShooterObject = nullptr;
  laser->ParamSet(kLaserWidth, 0, kLaserSeconds, false, 0, false);
  SoundPool::Instance->PlaySoundID(kLaserSound);
}

/// Zeza takes the shot that was meant for the archer.
Routine StrikeDown(Ref<Object> vozo, Ref<Object> zeza) {
  vozo->Require("Shield")->SetActive(true);
  vozo->Require<SpriteRenderer>()->Tint = kWhite;
  ScatterGems(*zeza);

  zeza->Require<Animator>()->Play("Follow_Damage");
  zeza->Require<RigidBody>()->AddForce(kZezaKnockBack);
  ScreenEffectManager::Instance->ScreenEffect_Basic(0.04f, kRed);
  SoundPool::Instance->PlaySound("DamageSE", 0, 1.1f);
  FireAtArcher(vozo->Position());
  Time::SetScale(kSlowMotion);
  co_await EventManager::WaitTime(0.4f);

  zeza->Require<Animator>()->Play("Follow_Down");
  co_await EventManager::WaitTime(0.8f);
  Time::SetScale(1);
}

/// The archer turns, stumbles to where Zeza lies, and kneels.
Routine Mourn(Ref<Object> zeza) {
  PlayerBase& player = *PlayerBase::Instance;
  player.SetFlipped(true);
  co_await EventManager::WaitTime(1);
  player.RB2D->AddForce(kStumbleForce);
  co_await EventManager::WaitTime(0.4f);

  while (player.Position().X > zeza->Position().X) {
    player.Self().SetPosition(MoveToward(player.Position(), zeza->Position(), kMourningPace * Time::Delta()));
    co_await NextFrame();
  }
  player.RB2D->Velocity = {};
  player.EventMove = true;
  player.SetFlipped(false);
  player.actionanim = PlayerBase::ActionAnim::Event_Follow;
}

Routine Withdraw(Ref<Object> vozo) {
  while (vozo->Position().X < kVozoExit.X) {
    vozo->SetPosition(MoveToward(vozo->Position(), kVozoExit, Time::Delta()));
    co_await NextFrame();
  }
  vozo->Require("Shield")->SetActive(false);
  vozo->Require<SpriteRenderer>()->Tint = kClearWhite;
  co_await EventManager::WaitTime(3);
}

void SpawnLastBoss() {
  Scene::Spawn(Resources::Load<Template>("Enemy/Boss/Boss_Area5"), EnemyManager::Instance->EnemyPool);
}

/// The time machine offers the Oblivex, and becomes the one thing left to aim it at, step by step.
void WakeTimeMachine(const EventManager& events) {
  const auto step = Faults::Current().StepByStep(events, "the time machine's waking");
  step(EventManager::DropOblivex);
  step([] { SceneChangeEffect::Instance->ScreenFlash(); });
  step([] { MainManager::FindTag("TargetPoint")->SetTag("ActiveEnemy"); });
  step([] { MainManager::FindTag("MapObj_TimeLerpMachine")->Require<SpriteRenderer>()->Tint = kWhite; });
}

}  // namespace

void EventManager::DropOblivex() {
  // The weapon comes first, at the archer's feet until it has its place: the run cannot end without it.
  const Ref<Object> oblivex = ItemManager::Instance->Oblivex_Instant();
  oblivex->SetPosition(PlayerBase::Instance->Position());
  MainManager::FindTag("MapObj_TimeLerpMachine")->Require<Animator>()->Play("TimeMachine_RD");
  const Vec2 dropPoint = MainManager::FindTag("OblivexdropPoint")->Position();
  oblivex->SetPosition(dropPoint);
  EffectManager::Instance->Explosion1Emit(dropPoint, 5, 0.5f, kMagenta);
  SoundPool::Instance->PlaySound("Vanish1");
}

Routine EventManager::ReachTheArea5Coroutine() {
  Ref<Object> ambush;
  bool woken = false;
  // An arrival that a fault cuts short still leads where it would have: to the last boss, whose entrance takes
  // control, or to the Oblivex, without the gemstones.
  const OnFault goOn([this, &ambush, &woken] {
    if (ambush) ambush->Destroy();
    if (MainManager::Instance->HoldsEveryGem()) {
      SpawnLastBoss();
      return;
    }
    MainManager::ReturnControl();
    MainManager::Instance->GemReset();
    if (!woken) WakeTimeMachine(*this);
  });
  const WayOn::Hold leading("the arrival");
  EventSet();
  co_await WaitTime(0.1f);
  PlayerBase::Instance->SetFlipped(false);
  co_await WaitTime(0.1f);

  ambush = SpawnMapObject("Event_Vozo_F");
  const Ref<Object> vozo = ambush->Require("Vozo");
  co_await Ambush(vozo, ambush->Require<SpriteRenderer>("BlackFead"));

  if (MainManager::Instance->HoldsEveryGem()) {
    // The boss's entrance takes over, and gives control back.
    ambush->Destroy();
    SpawnLastBoss();
    co_return;
  }

  const Ref<Object> zeza = SpawnMapObject("Event_Zeza");
  co_await StrikeDown(vozo, zeza);
  co_await Mourn(zeza);
  co_await Withdraw(vozo);
  woken = true;
  WakeTimeMachine(*this);
  MainUI::Instance->MainUI_Enabled(true);
  MainManager::Instance->SetControl(true);
}
