// What `EnemyBase` does before and after a boss's fight.

#include <utility>

#include "core/BGMPool.h"
#include "core/ConfigHolder.h"
#include "core/FrameRateChecker.h"
#include "core/MainManager.h"
#include "core/ObjectPool.h"
#include "core/SceneChangeEffect.h"
#include "core/ScreenEffectManager.h"
#include "core/SoundPool.h"
#include "core/WayOn.h"
#include "core/ZoomCamera2D.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "enemies/bosses/BossExplosion.h"
#include "enemies/bosses/BossGage.h"
#include "enemies/bosses/BossWaits.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/routines/OnFault.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Scene.h"
#include "player/PlayerBase.h"
#include "ui/MainUI.h"
#include "ui/RunEnd.h"
#include "world/AccsessObject.h"
#include "world/story/EventManager.h"

namespace {

// Seconds into the last boss's music, which her entrance follows.
constexpr float kGaugeCue = 5.7f;
constexpr float kFlashCue = 10.662f;
constexpr float kBattleCue = 11.02f;

/// The explosion plays in slow motion, and time gathers speed again with each item that flies out.
constexpr float kSlowMotion = 0.3f;
// Ten items at 0.07 each make up the 0.7 between slow motion at 0.3 and full speed at 1, so these
// three numbers belong together.
constexpr float kSpeedUpPerItem = 0.07f;
constexpr int kItemCount = 10;
constexpr float kItemThrow = 100;

void HandControl(bool toPlayer) {
  MainManager::Instance->SetControl(toPlayer);
  MainUI::Instance->MainUI_Enabled(toPlayer);
}

void Rumble() { ZoomCamera2D::Instance->CameraShake(5, 0.1f); }

/// The boss clock is a developer tool, and may be absent.
void RunBossClock(bool running) {
  if (!FrameRateChecker::Instance) return;
  // The time is cleared only on a start, so the final reading stays after the clock stops.
  if (running) FrameRateChecker::Instance->BossBattleTime = 0;
  FrameRateChecker::Instance->BossBattleTimer = running;
}

void RecordEncounter() {
  ConfigHolder& config = *ConfigHolder::Instance;
  // Only a new furthest area is stored and saved: with 2 on record, meeting the boss of area 2
  // again writes nothing.
  if (config.BossEncounted >= MainManager::Instance->AreaCount) return;
  config.BossEncounted = MainManager::Instance->AreaCount;
  config.ConfigSave();
}

void AwardGem() {
  MainManager& run = *MainManager::Instance;
  if (run.IsTrial()) return;
  const std::array gems{&run.YellowGem, &run.BlueGem, &run.RedGem, &run.GreenGem};
  // The order of the array ties areas to gems: area 1 gives the yellow one, area 4 the green one,
  // and a later area none. The count must be at least 1.
  if (run.AreaCount <= std::ssize(gems)) *gems[run.AreaCount - 1] = 1;
}

/// The gemstone's sphere, which flies to the archer.
void ShowGem(Vec2 position) {
  if (MainManager::Instance->IsTrial()) return;
  Scene::Spawn(Resources::Load<Template>("MapObj/SphereObject"), position);
}

}  // namespace

void EnemyBase::ActionStart() { HandControl(true); }

// Leads from the boss's waiting to the fight by timed calls to EnterUpTo. For the last boss two
// routines share the work: this one wakes and readies her, while LastSet shows the gauge and
// starts the fight on the music's cues.
Routine EnemyBase::BossStartWaiting() {
  // An entrance that a fault cuts short still leads to the fight, so that the boss does not stand idle for good.
  const OnFault finish([this] { BossTestMode ? MainManager::ReturnControl() : FinishEntrance(); });
  // A local of the routine, so the hold lasts through every wait below and is let go however the
  // routine ends.
  const WayOn::Hold leading("a boss's entrance");
  if (!BossTeleporter) BossTeleporter = AccsessObject::FindTeleporter();
  if (BossTeleporter) BossTeleporter->BossTeleportNoActive();
  co_await EndOfFrame();

  // Test mode goes straight to control and the clock. It takes no entrance step, so no gauge pops
  // in and no BattleStart is sent from here.
  if (BossTestMode) {
    ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::Wide;
    RunBossClock(true);
    ActionStart();
    co_return;
  }

  const bool isLast = bosstype == BossType::Vozo;
  PlayerBase::Instance->SetFlipped(false);
  HandControl(false);
  if (isLast) {
    // The music has to start before LastSet is called, because that routine reads its play
    // position.
    BGMPool::Instance->BGMStart("Last", 0, false, 0);
    SceneChangeEffect::Instance->ScreenFlash();
    Call("LastSet");
    ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::Wide;
  } else {
    ZoomCamera2D::Instance->ObjectZoomIn(Self(), true);
  }
  co_await WaitTime(3);

  EnterUpTo(Entrance::Woken);
  co_await WaitTime(2);
  ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::Wide;
  co_await WaitTime(1);

  // The last boss's gauge pops in on a beat of her music, which may be yet to come.
  if (!isLast) EnterUpTo(Entrance::Shown);
  while (!BossGage::Instance->HasPoppedIn() && EntranceReached < Entrance::Fighting) co_await EndOfFrame();
  // The loop above also ends once the fight has begun, so a gauge that never counts as popped in
  // cannot hold this routine for good after LastSet has gone ahead.
  co_await WaitTime(1.5f);

  // Does nothing if LastSet has already reached the fight, since EnterUpTo never goes back.
  EnterUpTo(Entrance::Ready);
  co_await WaitTime(1.5f);
  if (!isLast) EnterUpTo(Entrance::Fighting);
}

Routine EnemyBase::LastSet() {
  const OnFault finish([this] { FinishEntrance(); });
  const WayOn::Hold leading("the last boss's entrance");
  // The cues are measured on the music itself rather than by adding up waits, so slow frames do
  // not let the entrance drift away from it.
  const auto musicTime = [] { return BGMPool::Instance->BGMSourceList[0]->PlayPosition(); };

  Rumble();
  while (musicTime() < kGaugeCue) co_await NextFrame();
  EnterUpTo(Entrance::Shown);

  while (musicTime() < kFlashCue) co_await NextFrame();
  ScreenEffectManager::Instance->ScreenEffect_Basic(0.03f, kWhite);
  Rumble();

  while (musicTime() <= kBattleCue) co_await NextFrame();
  co_await NextFrame();
  Rumble();
  SceneChangeEffect::Instance->ScreenFlash();
  EnterUpTo(Entrance::Fighting);
}

// Takes every step between the one reached and the one asked for, in order and once each. From
// Woken, a call for Fighting shows the gauge, sends ReadyMotion and then starts the fight, so two
// routines may call this without skipping or repeating a step.
void EnemyBase::EnterUpTo(Entrance step) {
  const bool isLast = bosstype == BossType::Vozo;
  while (EntranceReached < step) {
    // The step is recorded before it is carried out. One that throws therefore counts as taken,
    // and the next call moves on to the one after it.
    EntranceReached = static_cast<Entrance>(static_cast<int>(EntranceReached) + 1);
    switch (EntranceReached) {
      case Entrance::Waiting:
        break;
      case Entrance::Woken:
        Self().Send("WaitMotion1");
        break;
      case Entrance::Shown:
        RecordEncounter();
        // The last boss's music has been playing since the start of her entrance, so only the
        // others change tracks here.
        if (!isLast) {
          BGMPool::Instance->AllBGMEnd(false, 0);
          BGMPool::Instance->BGMStart("BossMain", 0, false, 0, "BossIntro");
        }
        BossGage::Instance->UI_Pop(BossLifeGage, !isLast);
        break;
      case Entrance::Ready:
        Self().Send("ReadyMotion");
        break;
      case Entrance::Fighting:
        ActionStart();
        Self().Send("BattleStart");
        if (isLast || !MainManager::Instance->BossTrainingMode) RunBossClock(true);
        break;
    }
  }
}

void EnemyBase::FinishEntrance() {
  ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::Wide;
  // Step by step, so that a step that fails again keeps none after it from being taken.
  while (EntranceReached < Entrance::Fighting) {
    // Asking for one step at a time gives each its own guard. The loop still ends when steps fail,
    // because EnterUpTo has already counted them.
    const auto next = static_cast<Entrance>(static_cast<int>(EntranceReached) + 1);
    Faults::Current().Guard(*this, "the rest of its entrance", [this, next] { EnterUpTo(next); });
  }
}

Routine EnemyBase::BossDestroy() {
  // A fall that a fault cuts short still pays what it owes, so that the run is not lost with the boss.
  const OnFault settle([this] { SettleTheFall(); });
  const WayOn::Hold leading("a boss's fall");
  Log::Debug("BossDestroy");
  // Runs unguarded, so a fault here leaves the routine and the handler above settles the fall at
  // once.
  EndTheFight(false);

  if (MainManager::Instance->BossTrainingMode) {
    co_await EndTraining();
    co_return;
  }
  if (bosstype == BossType::Vozo) {
    co_await YieldOblivex();
  } else {
    co_await BurstIntoSpoils();
  }
}

// Works through a fixed list, with the place kept in FightEndStepsTaken across calls. If the third
// step throws in the first, unguarded pass, SettleTheFall's guarded pass goes on with the fourth;
// after a full first pass it finds nothing left to do.
void EnemyBase::EndTheFight(bool stepByStep) {
  using Step = void (*)(EnemyBase&);
  static constexpr Step kSteps[] = {
      [](EnemyBase& boss) { boss.Self().Send("DestroyReset"); },
      [](EnemyBase& boss) { boss.LaserALlElase(true); },
      [](EnemyBase&) { EnemyManager::Instance->SubEnemyElased(); },
      [](EnemyBase&) { PlayerBase::Instance->EventReset(); },
      [](EnemyBase&) { HandControl(false); },
      [](EnemyBase&) { BossGage::Instance->UI_Elase(); },
      [](EnemyBase&) { ObjectPool::instance->AllPooling(); },
      [](EnemyBase&) { SceneChangeEffect::Instance->ScreenFlash(); },
      [](EnemyBase&) {
        if (!MainManager::Instance->BossTrainingMode) RunBossClock(false);
      },
  };
  while (FightEndStepsTaken < std::ssize(kSteps)) {
    const Step step = kSteps[FightEndStepsTaken++];
    if (stepByStep) {
      Faults::Current().Guard(*this, "the end of its fight", [this, step] { step(*this); });
    } else {
      step(*this);
    }
  }
}

Routine EnemyBase::EndTraining() {
  Log::Debug("BossDestroy_Training");
  // EndTheFight has already sent this message once, so a boss's DestroyReset must bear being
  // called twice.
  Self().Send("DestroyReset");
  RunEnd::StopClock();
  BGMPool::Instance->AllBGMEnd(true, 0.2f);
  co_await WaitTime(1.5f);
  SettleTheFall();
}

Routine EnemyBase::YieldOblivex() {
  // EndTheFight took control away, and the player gets it back for the wait before the fall is
  // settled.
  ActionStart();
  co_await WaitTime(3.5f);
  SettleTheFall();
}

Routine EnemyBase::BurstIntoSpoils() {
  co_await WaitTime(0.5f);

  Time::SetScale(kSlowMotion);
  // The wait that follows ends when the animation raises the flag or when the blast has destroyed
  // itself, so a blast that is gone does not hold up the fall.
  const Ref<BossExplosion> blast = Scene::Spawn(BossExplosionEffect, BlastPosition())->Require<BossExplosion>();
  while (blast && !blast->isEffectWaitEnd) co_await EndOfFrame();
  // Only the parts are hidden. The boss object has to stay, because the spoils start from its
  // position.
  Require("PartsRoot")->SetActive(false);

  // The count is a member, so SettleTheFall knows what is still owed: if a fault comes after 4
  // items, it throws the other 6.
  while (SpoilsThrown < kItemCount) {
    ThrowSpoil();
    Time::SetScale(Time::Scale() + kSpeedUpPerItem);
    co_await WaitTime(0.1f);
  }
  SettleTheFall();
}

void EnemyBase::SettleTheFall() {
  // Both the normal end and the fault handler may arrive here, and only the first call pays.
  if (std::exchange(FallSettled, true)) return;
  EndTheFight(true);
  const auto pay = Faults::Current().StepByStep(*this, "what its fall pays");
  if (MainManager::Instance->BossTrainingMode) {
    // The results take over from here, and give control back at the base.
    pay(RunEnd::StopClock);
    pay([] { Time::SetScale(0); });
    pay([] { RunEnd::StartFinish("Training\nClear"); });
    return;
  }
  // A fall cut short during the blast would otherwise leave the game in slow motion.
  pay([] { Time::SetScale(1); });
  if (bosstype == BossType::Vozo) {
    // She stays where she fell, for the ending to find.
    pay([this] { ActionStart(); });
    pay(EventManager::DropOblivex);
    return;
  }

  // The gemstone and the way on come first: they are what the run cannot go on without.
  pay(AwardGem);
  pay([this] { ShowGem(BlastPosition()); });
  pay([this] { OpenTheWayOn(); });
  pay([this] { ActionStart(); });
  pay([this] {
    // The first number grows by 5 with each area: 15 in area 1, 25 in area 3.
    DropItemSetting(MainManager::Instance->AreaCount * 5 + 10, 35);
    ItemDrop();
  });
  while (SpoilsThrown < kItemCount) pay([this] { ThrowSpoil(); });
  // Destroying the boss comes last, since the steps before it still use its members and position.
  pay([this] { Self().Destroy(); });
}

void EnemyBase::ThrowSpoil() {
  // Counted before the item is made, so the loop in SettleTheFall comes to an end even if every
  // throw fails.
  ++SpoilsThrown;
  const Ref<Object> item = RollItem();
  item->SetPosition(Position());
  // The push is always 150 upward and up to 100 to either side.
  item->Require<RigidBody>()->AddForce(Vec2{Random::Float(-1, 1), 1.5f} * kItemThrow);
}

Vec2 EnemyBase::BlastPosition() const { return EffectPosObj ? EffectPosObj->Position() : Position(); }

void EnemyBase::OpenTheWayOn() {
  // The entrance may have found no teleporter, so it is looked for once more; with none in the
  // scene nothing is opened.
  if (!BossTeleporter) {
    BossTeleporter = AccsessObject::FindTeleporter();
    Log::Debug("BossTeleporterがなかったのでFindした:", BossTeleporter ? BossTeleporter->Self().Name : "");
  }
  if (BossTeleporter) BossTeleporter->BossTeleportActivate();
}
