#include "world/TapStartRoot.h"

#include "core/BGMPool.h"
#include "core/FlyTextCanvas.h"
#include "core/MainManager.h"
#include "core/SceneChangeEffect.h"
#include "core/SoundPool.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"
#include "player/PlayerBase.h"
#include "ui/MainUI.h"

namespace {

/// Seconds of invincibility in which to get clear of whatever felled the player.
constexpr float kGraceTime = 3;
constexpr float kFlashFade = 2;

}  // namespace

void TapStartRoot::Describe(Schema<TapStartRoot>& schema) {
  schema.Field("CanvasRoot", &TapStartRoot::CanvasRoot).Method("WindowClose", &TapStartRoot::WindowClose);
}

void TapStartRoot::OnCreate() { Instance.Claim(*this); }

void TapStartRoot::WindowClose() {
  CanvasRoot->SetActive(false);
  Time::SetScale(1);
  MainManager::Instance->SetControl(true);
  MainUI::Instance->MainUI_Enabled(true);
  PlayerBase::Instance->InbinsibleTimeCount = kGraceTime;
  PlayerBase::Instance->Ren->SetSortingLayer("Player");

  SceneChangeEffect::Instance->ScreenFlash(kWhite, kFlashFade, 0);
  SoundPool::Instance->PlaySound("BarrierBreak1", 0, 1.4f, false);
  FlyTextCanvas::Instance->FlyTextPop("<color=#ff6666>LIFE MAX</color>", kWhite, 1.5f);
  BGMPool::Instance->AllBGMEnd(false, 0);
  BGMPool::Instance->BGMStart(BeforeBGM, 0, false, 1, "", true);
}
