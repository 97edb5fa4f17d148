#include "ui/ContinueWindow.h"

#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "core/SceneChangeEffect.h"
#include "core/WayOn.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/routines/OnFault.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "ui/MainUI.h"
#include "ui/RewardedAdvert.h"
#include "ui/RunEnd.h"
#include "ui/TierUIRoot.h"
#include "world/TapStartRoot.h"

namespace {

constexpr int kTitleText = 67;
constexpr float kRevivalDelay = 1.5f;

}  // namespace

void ContinueWindow::Describe(Schema<ContinueWindow>& schema) {
  schema.Field("CanvasRoot", &ContinueWindow::CanvasRoot)
      .Field("SphereImageList", &ContinueWindow::SphereImageList)
      .Field("Anim", &ContinueWindow::Anim)
      .Field("Fill_Yes", &ContinueWindow::Fill_Yes)
      .Field("Fill_No", &ContinueWindow::Fill_No)
      .Field("text_title", &ContinueWindow::text_title)
      .Field("text_add", &ContinueWindow::text_add)
      .Method("ButtonPushDown_YES", &ContinueWindow::ButtonPushDown_YES)
      .Method("ButtonPushUp_YES", &ContinueWindow::ButtonPushUp_YES)
      .Method("ButtonPushDown_NO", &ContinueWindow::ButtonPushDown_NO)
      .Method("ButtonPushUp_NO", &ContinueWindow::ButtonPushUp_NO)
      .Method("WindowDisabled", &ContinueWindow::WindowDisabled);
}

void ContinueWindow::OnCreate() {
  if (Instance.Claim(*this)) WayOn::WaitsWhileShown(*this, *CanvasRoot, [this] { Dismiss(); });
}

void ContinueWindow::OnFrame() {
  if (!ButtonEnabled) return;
  const float holdTime = ConfigHolder::Instance->FillButtonSubmitTime;
  if (Yes_PushTime.Advance(Push_Yes, holdTime)) Start(Submit_YES());
  if (No_PushTime.Advance(Push_No, holdTime)) Start(Submit_NO());
  Fill_Yes->FillAmount = Yes_PushTime.Fill(holdTime);
  Fill_No->FillAmount = No_PushTime.Fill(holdTime);
}

void ContinueWindow::ContinueWindowPop() {
  Input::SetMultiTouch(false);
  text_title->Text = MainManager::LanguageTextSearch2(kTitleText);
  text_add->Text.clear();
  SceneChangeEffect::Instance->EffectEnd = true;
  MainManager::Instance->SetControl(false);
  MainUI::Instance->MainUI_Enabled(false);
  Time::SetScale(0);

  ButtonEnabled = true;
  CanvasRoot->SetActive(true);
  Anim->Restart("AnimWindow_Open");
  MainUI::ShowGems(SphereImageList);
}

void ContinueWindow::SetHold(Answer answer, bool isHeld) {
  // After an answer a press still sounds, but no hold is counted until the window opens again.
  if (isHeld) MainUI::ButtonSE3();
  Push_Yes = isHeld && answer == Answer::Yes;
  Push_No = isHeld && answer == Answer::No;
  (answer == Answer::Yes ? No_PushTime : Yes_PushTime).Reset();
}

void ContinueWindow::SubmitSame() {
  ButtonEnabled = false;
  MainUI::ButtonSE2();
  Push_Yes = Push_No = false;
  Yes_PushTime.Reset();
  No_PushTime.Reset();
}

Routine ContinueWindow::Submit_YES() {
  // The answer has been taken: the archer comes back as it promised, under the tap to resume, which holds the game and
  // gives control back, and the window would only stand in the way. Should even that fail, control is back.
  const OnFault giveBack([this] {
    MainManager::ReturnControl();
    const auto step = Faults::Current().StepByStep(*this, "the rest of its yes");
    step(ContinueSubmit);
    step([this] { WindowCloseStart(); });
    // Only the tap to resume may hold the game, as it is the one that gives control back.
    if (!TapStartRoot::Instance->IsUp()) return;
    step([] {
      MainUI::Instance->MainUI_Enabled(false);
      MainManager::Instance->SetControl(false);
      Time::SetScale(0);
    });
  });
  SubmitSame();
  SceneChangeEffect::Instance->ScreenFlash();
  for (const Ref<UiImage>& gem : SphereImageList) gem->Color = kClearWhite;
  co_await WaitRealSeconds(kRevivalDelay);
  WindowCloseStart();
  ContinueSubmit();
}

Routine ContinueWindow::Submit_NO() {
  // The road to the results must not hang on a window that cannot close.
  const auto step = Faults::Current().StepByStep(*this, "its no");
  step([this] { SubmitSame(); });
  step([this] { WindowCloseStart(); });
  co_await RunEnd::Finish("Game Over");
}

void ContinueWindow::Dismiss() {
  ButtonEnabled = Push_Yes = Push_No = false;
  CanvasRoot->SetActive(false);
  Input::SetMultiTouch(true);
}

void ContinueWindow::WindowCloseStart() {
  Input::SetMultiTouch(true);
  Anim->Play("AnimWindow_Close");
}

void ContinueWindow::ContinueSubmit() {
  // Each on its own, so that the archer comes back whole and the continue is paid for whatever fails.
  const auto step = Faults::Current().StepByStep(*Instance, "its continue");
  step([] { TierUIRoot::Instance->RunGoesOn(); });
  step([] { SceneChangeEffect::Instance->EffectEnd = true; });
  step([] { TapStartRoot::Instance->WindowActive(); });
  PlayerBase& player = *PlayerBase::Instance;
  step([&player] { player.PlayerLife = player.PlayerMaxLife; });
  step([&player] { player.LifeIconReload(); });
  step([&player] { player.actionanim = PlayerBase::ActionAnim::DownMove; });
  step([] { MainManager::Instance->GemReset(); });
}

void ContinueWindow::ShowRewardedAd() {
  if (RewardedAdvert::IsReady()) {
    RewardedAdvert::Show(*this);
  } else {
    ContinueWindowPop();
  }
}

void ContinueWindow::HandleShowResult(AdvertResult result) {
  if (result == AdvertResult::Finished) {
    ContinueSubmit();
  } else {
    ContinueWindowPop();
  }
}
