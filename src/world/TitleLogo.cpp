/*
 * Fades the title in over the base, waits for a tap, then fades it out while the main canvas fades
 * in. Until the tap, control is off, the main canvas takes no presses and the camera is held on
 * the title's target. TitleTap only flips the state; OnFrame carries out the fade and destroys the
 * title at its end.
 */
#include "world/TitleLogo.h"

#include "core/MainManager.h"
#include "core/WayOn.h"
#include "core/ZoomCamera2D.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/UiImage.h"
#include "ui/MainUI.h"

namespace {

// Counted in game time, like the logo's fill. At 0.3 a second the logo is about nine tenths filled
// when the first tap counts.
constexpr float kEarliestTap = 3;

/// The share of the logo that appears each second.
constexpr float kLogoSpeed = 0.3f;
constexpr float kNearlyOpaque = 0.95f;

}  // namespace

void TitleLogo::Describe(Schema<TitleLogo>& schema) {
  schema.Field("RootObject", &TitleLogo::RootObject)
      .Field("MainCanvasGroup", &TitleLogo::MainCanvasGroup)
      .Field("TitleCameraTarget", &TitleLogo::TitleCameraTarget)
      .Field("LogoImage", &TitleLogo::LogoImage)
      .Method("TitleTap", &TitleLogo::TitleTap);
}

void TitleLogo::OnCreate() {
  TitleCanvasGroup = Require<CanvasGroup>();
  MainCanvasGroup->Alpha = 0;
  // It takes a tap once its time has run, which stands still while the game is stopped.
  WayOn::WaitsWhileShown(*this, *RootObject, {}, [] { return !Time::IsStopped(); });
}

void TitleLogo::OnFirstFrame() {
  MainManager::Instance->SetControl(false);
  MainCanvasGroup->TakesPresses = false;
  LogoImage->FillAmount = 0;
}

void TitleLogo::OnFrame() {
  ActiveTime += Time::Delta();
  LogoImage->FillAmount = MoveToward(LogoImage->FillAmount, 1, kLogoSpeed * Time::Delta());
  // Fades run on real time, one full fade a second, so they go on even when the game's time stands
  // still.
  TitleCanvasGroup->Alpha = MoveToward(TitleCanvasGroup->Alpha, TitlePush ? 0 : 1, Time::RealDelta());
  if (TitlePush) {
    RevealMainCanvas();
  } else {
    ZoomCamera2D::Instance->ObjectZoomIn(TitleCameraTarget, true);
  }
}

void TitleLogo::RevealMainCanvas() {
  MainCanvasGroup->TakesPresses = true;
  MainCanvasGroup->Alpha = MoveToward(MainCanvasGroup->Alpha, 1, Time::RealDelta());
  // The last stretch is skipped: from 0.95 on, the canvas jumps to 1 and the title is destroyed,
  // which ends these calls.
  if (MainCanvasGroup->Alpha < kNearlyOpaque) return;
  MainCanvasGroup->Alpha = 1;
  RootObject->Destroy();
}

void TitleLogo::TitleTap() {
  // An early tap is dropped, not remembered. After the first one that counts, FirstPush turns away
  // the rest, so control and sound are given once.
  if (FirstPush || !Time::HasElapsed(ActiveTime, kEarliestTap)) return;
  FirstPush = TitlePush = true;
  TitleCanvasGroup->TakesPresses = false;
  ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::Wide;
  MainManager::Instance->SetControl(true);
  MainUI::ButtonSE2();
}
