/*
 * Freezes the game under an overlay and, on closing, gives back time, control and the main UI
 * along with a short invincibility. WindowActive and WindowClose are a pair: what the first stops,
 * the second restarts. BeforeBGM has to be filled in before the close, which plays it.
 */
#include "world/TapStartRoot.h"

#include "core/BGMPool.h"
#include "core/FlyTextCanvas.h"
#include "core/MainManager.h"
#include "core/SceneChangeEffect.h"
#include "core/SoundPool.h"
#include "core/WayOn.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"
#include "player/PlayerBase.h"
#include "ui/MainUI.h"

namespace {

/// Seconds of invincibility in which to get clear of whatever felled the player.
constexpr float kGraceTime = 3;

}  // namespace

void TapStartRoot::Describe(Schema<TapStartRoot>& schema) {
  schema.Field("CanvasRoot", &TapStartRoot::CanvasRoot).Method("WindowClose", &TapStartRoot::WindowClose);
}

void TapStartRoot::OnCreate() {
  // WayOn gets the same closing step that the schema offers as a method, so both ways out restore
  // the same things.
  if (Instance.Claim(*this)) WayOn::WaitsWhileShown(*this, *CanvasRoot, [this] { WindowClose(); });
}

void TapStartRoot::WindowActive() {
  Time::SetScale(0);
  MainManager::Instance->SetControl(false);
  CanvasRoot->SetActive(true);
}

void TapStartRoot::WindowClose() {
  CanvasRoot->SetActive(false);
  Time::SetScale(1);
  MainManager::Instance->SetControl(true);
  MainUI::Instance->MainUI_Enabled(true);
  PlayerBase::Instance->InbinsibleTimeCount = kGraceTime;
  PlayerBase::Instance->Ren->SortingLayer = SortingLayer::Named("Player");

  SceneChangeEffect::Instance->ScreenFlash();
  SoundPool::Instance->PlaySound("BarrierBreak1", 0, 1.4f);
  FlyTextCanvas::Instance->FlyTextPop("<color=#ff6666>LIFE MAX</color>");
  // The running music is ended first, so that the earlier track does not start on top of it.
  BGMPool::Instance->AllBGMEnd(false, 0);
  BGMPool::Instance->BGMStart(BeforeBGM);
}
