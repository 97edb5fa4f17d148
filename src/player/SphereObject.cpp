/*
 * Shows a gemstone pickup with the current area's picture, which sheds particles, waits out
 * MoveStartDelay and then chases the archer until it is near enough to be collected. OnFrame
 * drives this from TimeElapsed, which stands still while time is stopped, and Collect ends it with
 * the effects and destroys the object.
 */
#include "player/SphereObject.h"

#include "core/EffectManager.h"
#include "core/FlyTextCanvas.h"
#include "core/MainManager.h"
#include "core/SceneChangeEffect.h"
#include "core/SoundPool.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "ui/MainUI.h"

namespace {

constexpr float kHomingSpeed = 4;
constexpr float kCollectDistance = 0.1f;

}  // namespace

void SphereObject::Describe(Schema<SphereObject>& schema) {
  schema.Field("SpriteList", &SphereObject::SpriteList).Field("MoveStartDelay", &SphereObject::MoveStartDelay);
}

void SphereObject::OnCreate() {
  // Areas count from 1 and the list from 0, so area 3 takes SpriteList[2]. An area without a
  // picture makes at() throw.
  Require<SpriteRenderer>()->Picture = SpriteList.at(MainManager::Instance->AreaCount - 1);
  EffectManager::Instance->ItemDropParticleEmit(Position(), 1, WeaponMods::kMaxRarity);
  Self().SetParent(MainManager::Instance->MapObjPool);
}

void SphereObject::OnFrame() {
  if (Time::IsStopped()) return;
  EffectManager::Instance->ItemParticleEmit(Position(), 1, WeaponMods::kMaxRarity);
  TimeElapsed += Time::Delta();
  if (!Time::HasExceeded(TimeElapsed, MoveStartDelay)) return;

  const Vec2 player = PlayerBase::Instance->Position();
  // The step scales with the frame: 0.02 s moves it 0.08 units. The target is read anew each time,
  // so a moving archer is still followed.
  Self().SetPosition(MoveToward(Position(), player, kHomingSpeed * Time::Delta()));
  if (Distance(Position(), player) < kCollectDistance) Collect();
}

/// Only the show of it: the run has held the gemstone since the boss fell.
void SphereObject::Collect() {
  SoundPool::Instance->PlaySound("Pi6");
  SceneChangeEffect::Instance->ScreenFlash();
  FlyTextCanvas::Instance->FlyTextPop("GEMSTONE\nCollected!", kMagenta);
  MainUI::Instance->SphereIconReload();
  Self().Destroy();
}
