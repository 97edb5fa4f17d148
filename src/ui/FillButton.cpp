/*
 * Runs a button that must be held: PushDown and PushUp set isPush, OnFrame feeds it to the timer
 * and draws the progress, and a full hold reaches PushSubmit, which sends the configured message.
 * PushEnabled is shared by all these buttons, so one that fires shuts the others too. OnEnable
 * opens it again and drops a half-finished hold.
 */
#include "ui/FillButton.h"

#include "core/ConfigHolder.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/UiImage.h"
#include "ui/MainUI.h"

namespace {

constexpr float kFixedHoldTime = 1;
constexpr float kDisabledAlpha = 0.35f;

}  // namespace

void FillButton::Describe(Schema<FillButton>& schema) {
  schema.Field("SendTarget", &FillButton::SendTarget)
      .Field("SendMessage", &FillButton::SendMessage)
      .Field("SendInt", &FillButton::SendInt)
      .Field("SubmitTimeFixed", &FillButton::SubmitTimeFixed)
      .Method("PushDown", &FillButton::PushDown)
      .Method("PushUp", &FillButton::PushUp)
      .Check([](const FillButton& button) {
        if (button.SendTarget && !button.SendTarget->Receives(button.SendMessage)) {
          throw ContentError(Concat("nothing receives the method '", button.SendMessage, "'"));
        }
      });
}

void FillButton::OnCreate() { FillImage = Require<UiImage>("ActiveFill"); }

void FillButton::OnEnable() {
  PushEnabled = true;
  isPush = false;
  PushTime.Reset();
}

void FillButton::OnFrame() {
  // A release goes unheard while the button refuses presses, so the press must not outlast that.
  if (!isEnabled || !PushEnabled) isPush = false;

  const float threshold = SubmitTimeFixed ? kFixedHoldTime : ConfigHolder::Instance->FillButtonSubmitTime;
  // Advance empties the timer when it fires, so the fill drawn below falls back to zero in the
  // same frame.
  if (PushTime.Advance(isPush, threshold)) PushSubmit();
  FillImage->FillAmount = PushTime.Fill(threshold);
  if (const Ref<CanvasGroup> look = Self().Get<CanvasGroup>()) look->Alpha = isEnabled ? 1 : kDisabledAlpha;
}

void FillButton::PushDown() {
  if (!isEnabled || !PushEnabled) return;
  isPush = true;
  MainUI::ButtonSE3();
}

void FillButton::PushUp() {
  if (isEnabled && PushEnabled) isPush = false;
}

void FillButton::PushSubmit() {
  if (!isEnabled) return;
  isPush = false;
  PushTime.Reset();
  MainUI::ButtonSE2();
  // Closed before the message goes out, so that a receiver that opens it again, as
  // LifeAddSubmit_DavoDidav does, has the last word.
  PushEnabled = false;
  SendTarget->Send(SendMessage, SendInt);
}
