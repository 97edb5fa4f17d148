/*
 * Turns a long press into the StaffRollSkip flag, which the staff roll's loop reads each frame.
 */
#include "world/story/EndRollCanvas.h"

#include "core/ConfigHolder.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiImage.h"
#include "ui/MainUI.h"
#include "world/story/EventManager.h"

void EndRollCanvas::Describe(Schema<EndRollCanvas>& schema) {
  schema.Field("FillImage", &EndRollCanvas::FillImage)
      .Field("Prompt", &EndRollCanvas::Prompt)
      .Field("SkipTime", &EndRollCanvas::SkipTime);
}

void EndRollCanvas::OnFrame() {
  const bool offered = !SkipEnter && ConfigHolder::Instance->StaffrollReach > 0;
  if (offered && Input::Pressed()) MainUI::ButtonSE3();

  const float threshold = SkipTime * ConfigHolder::Instance->FillButtonSubmitTime;
  // While no skip is offered the timer is told that nothing is held, whatever the player presses.
  if (Hold.Advance(offered && Input::Held(), threshold)) {
    // Withdraws the offer from the next frame on, so one roll is skipped once; this frame's prompt
    // still shows, as offered was read earlier.
    SkipEnter = true;
    MainUI::ButtonSE2();
    EventManager::Instance->StaffRollSkip = true;
  }
  FillImage->FillAmount = Hold.Fill(threshold);
  Prompt->SetActive(offered);
}
