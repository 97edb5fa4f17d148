/*
 * Runs the core component: it claims the single instance, preloads sprites and sounds, and then
 * brings the game to the home base. Start-up and later resets go through routines that wait before
 * ResetRun, which puts the run's state back step by step across the other components. In the trial
 * build a scene reload can come first. The remaining methods are helpers for control, angles,
 * colours and tagged objects.
 */
#include "core/MainManager.h"

#include "core/ConfigHolder.h"
#include "core/FrameRateChecker.h"
#include "core/ObjectPool.h"
#include "core/SceneChangeEffect.h"
#include "core/ZoomCamera2D.h"
#include "enemies/EnemyBulletPool.h"
#include "enemies/EnemyManager.h"
#include "enemies/bosses/BossGage.h"
#include "platform/audio/SoundClip.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Schema.h"
#include "player/PlayerBase.h"
#include "ui/AccsessUI.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"
#include "ui/TierUIRoot.h"
#include "world/MapManager.h"
#include "world/story/EventManager.h"

namespace {

constexpr std::array kSpriteFolders{"Sprite/Bow",    "Sprite/Card",   "Sprite/Character",
                                    "Sprite/Effect", "Sprite/Enemy",  "Sprite/EnemyBullet",
                                    "Sprite/Item",   "Sprite/MapObj", "Sprite/UI"};

}  // namespace

void MainManager::Describe(Schema<MainManager>& schema) {
  schema.Field("buildmode", &MainManager::buildmode)
      .Field("DataAutoReset", &MainManager::DataAutoReset)
      .Field("DebugLog_Enabled", &MainManager::DebugLog_Enabled)
      .Field("LoadIconEnabled", &MainManager::LoadIconEnabled);
}

void MainManager::SetBuildMode(BuildMode mode) {
  buildmode = mode;
  // This only turns the flag on: a later change to another mode leaves it set.
  DebugLog_Enabled |= mode == BuildMode::Develop;
}

void MainManager::OnCreate() {
  if (!Instance.Claim(*this)) return;
  Input::SetMultiTouch(true);
  // The wipe has to come before DavoDidav is read below, or the stored value would outlive it.
  if (DataAutoReset) Prefs::Wipe();
  if (!DebugLog_Enabled) Log::SetEnabled(false);

  for (const char* folder : kSpriteFolders) {
    for (Asset<Sprite>& sprite : Resources::LoadAll<Sprite>(folder)) PreLoadSprite.push_back(std::move(sprite));
  }
  PreLoadAudio = Resources::LoadAll<SoundClip>("Sounds/SE");

  PlayerEquips = Require("PlayerEquips");
  DropItemPool = Require("DropItemPool");
  BoxPool = Require("BoxPool");
  MapObjPool = Require("MapObjPool");
  // A negative stored value counts as 0.
  DavoDidav = std::max(0, Prefs::GetInt("DavoDidav"));

  isResetEnabled ? FirstReset() : ResetSame();
}

void MainManager::OnFrame() {
  // Values already read, such as DavoDidav, stay in memory after this wipe.
  if (buildmode == BuildMode::Develop && Input::KeyPressed('0')) Prefs::Wipe();
}

void MainManager::TitleReset() { IsTrial() && isResetEnabled ? TrialReset() : ResetSame(); }

void MainManager::TrialReset() {
  Log::Debug("トライアルリセット");
  // Cleared before the reload: the flag is static, so the reloaded scene's creation step takes
  // ResetSame and does not reload again.
  isResetEnabled = false;
  if (DataAutoReset) ConfigHolder::Instance->TrialReset();
  Scene::Reload();
}

void MainManager::FirstReset() { Start(FirstResetRoutine()); }

void MainManager::ResetSame() { Start(ResetSameRoutine()); }

/// By the end of the first frame the settings are loaded.
Routine MainManager::FirstResetRoutine() {
  co_await EndOfFrame();
  TitleReset();
}

Routine MainManager::ResetSameRoutine() {
  // The wait lets the frame that asked for the reset finish before the run's state is torn down.
  co_await NextFrame();
  ResetRun();
}

void MainManager::ResetRun() {
  // Each on its own, so that a fault in one leaves no part of the last run behind the others.
  const auto step = Faults::Current().StepByStep(*this, "its run reset");
  step([] { Time::SetScale(1); });
  step([this] { GemReset(); });
  step([] { EventManager::Instance->OnEndrollAdSkip = EventManager::Instance->FinalShotFired = false; });
  step([] { TierUIRoot::Instance->RunBegins(); });
  step([] { MainUI::Instance->CardIconChange(false); });
  step([this] { BossTrainingMode = false; });
  step([] { BossGage::Instance->UI_Elase(); });
  step([] { FrameRateChecker::Instance->BossTimerReset(); });
  step([] { ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::Normal; });

  step([] {
    PlayerBase& player = *PlayerBase::Instance;
    player.Ren->SortingLayer = SortingLayer::Named("Player");
    player.RB2D->Velocity = {};
    player.RB2D->GravityScale = player.f_DefaultGravity;
    player.KickCriticalCount = 0;
    player.EventMove = false;
  });

  step([] { GameOverWindow::Instance->GameOverReset(); });
  step([] { EnemyManager::Instance->AllEnemyElased(); });
  step([] { ObjectPool::instance->ResetPool(); });
  step([] { EnemyBulletPool::Instance->AllPooling(true); });
  step([this] { MapObjPoolReset(); });
  step([this] { DropItemPoolReset(); });
  step([this] { BoxPoolReset(); });
  step([] { MainUI::Instance->TitleBack_Reset(); });

  step([this] {
    // With floor 0, AreaLv gives 1 * 100 + 0 * 10 = 100 at the home base.
    AreaCount = 1;
    FloorCount = 0;
    AddRarityLv = 0;
  });
  step([] { AccsessUI::Instance->accsesspriority = AccsessUI::AccsessPriority::All; });
  step([] { PlayerBase::Instance->FirstStatsSet(); });
  step([] { MapManager::Instance->TitleMapInstant(); });
  step([] { Input::SetMultiTouch(true); });
}

void MainManager::GemReset() {
  GreenGem = YellowGem = RedGem = BlueGem = 0;
  MainUI::Instance->SphereIconReload();
}

void MainManager::SetControl(bool enabled) {
  b_ControllEnable = enabled;
  PlayerBase::Instance->b_controll_enabled = enabled;
}

void MainManager::ReturnControl() {
  SceneChangeEffect::Instance->EffectEnd = true;
  Time::SetScale(1);
  MainUI::Instance->MainUI_Enabled(true);
  PlayerBase::Instance->EventMove = false;
  Instance->SetControl(true);
}

float MainManager::GetAim(Vec2 BeforePos, Vec2 AfterPos) {
  const Vec2 way = AfterPos - BeforePos;
  // atan2 counts from the right, so 90 is taken off to make up 0. Down and left gives -135 - 90 =
  // -225: results run from -270 to 90, not from -180 to 180. Two equal points give -90.
  return std::atan2(way.Y, way.X) * kDegreesPerRadian - 90;
}

Color MainManager::RarityColor(float SetRarity) {
  // Tried from the highest down, so 600 fails 1000 and 750 and takes the colour of 500.
  if (SetRarity >= 1000) return {1, 0.7f, 0.2f};
  if (SetRarity >= 750) return {1, 0.3f, 1};
  if (SetRarity >= 500) return {0.3f, 1, 1};
  if (SetRarity >= 250) return {0.3f, 1, 0.3f};
  // NaN fails every comparison above and needs its own test. It and negative values are logged,
  // yet still get white, as values from 0 up to 250 do.
  if (SetRarity < 0 || std::isnan(SetRarity)) Log::Fault("レアリティカラーが数値外");
  return kWhite;
}

Ref<Object> MainManager::FindTag(std::string_view ObjectName) {
  for (Object* object : Scene::Tagged("FindObject")) {
    if (object->Name == ObjectName) return object;
  }
  // The reference is empty here, so a caller has to test it before use.
  return {};
}

Routine MainManager::WaitFrameTimeScale() {
  // With time stopped the routine ends without waiting.
  if (!Time::IsStopped()) co_await EndOfFrame();
}
