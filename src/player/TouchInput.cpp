/*
 * Turns the pointer's press, hold and release into calls on PlayerBase. Press records where the
 * touch began and may start a charge, Hold draws the aim line once the drag passes the dead
 * margin, and Release picks between jump, rapid shot and charged shot. RightButtonInput ties the
 * three together, and EndTouch puts everything back to rest.
 */
#include "player/TouchInput.h"

#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/widgets/EventSystem.h"
#include "player/PlayerBase.h"

namespace {

// Where the aim line begins and ends, in world units from the archer for each pixel dragged.
constexpr float kLineStart = 0.002f;
constexpr float kLineEnd = 0.01f;

}  // namespace

void TouchInput::OnCreate() {
  if (!Instance.Claim(*this)) return;
  TouchLine = Require<LineRenderer>("TouchLine");
  EndTouch();
}

void TouchInput::OnFirstFrame() { eventsystem = MainManager::FindTag("EventSystem")->Require<EventSystem>(); }

void TouchInput::OnFrame() {
  // Losing control drops the touch without a jump or a shot, and the later lift then finds
  // RightButtonInput false and does nothing.
  if (!MainManager::Instance->b_ControllEnable) return EndTouch();
  if (Input::Pressed()) Press();
  if (!RightButtonInput) return;
  if (Input::Held()) Hold();
  if (Input::Released()) Release();
}

bool TouchInput::IsLineShown() const { return TouchLine->Self().IsActiveSelf(); }

void TouchInput::Press() {
  if (const Ref<Object> selected = eventsystem->Selected(); selected && selected->HasTag("Button")) {
    Log::Debug("ボタン選択");
    // RightButtonInput stays false, so Hold and Release ignore this touch.
    return;
  }
  const Ref<PlayerBase> player = PlayerBase::Instance;
  if (player && !player->b_Grounded && !player->b_Chargeng) player->ChargeStart();
  RightButtonInput = true;
  TouchBeforePos = Input::PointerPixels();
}

void TouchInput::Hold() {
  const ConfigHolder& config = *ConfigHolder::Instance;
  TouchAfterPos = Input::PointerPixels();
  // The margin guards only the start of a drag. Once the line shows, moving the finger back
  // towards its start does not hide it.
  if (!IsLineShown() && Distance(TouchBeforePos, TouchAfterPos) < config.DeadMagin) return;

  PlayerBase& player = *PlayerBase::Instance;
  const Vec2 aim = (TouchBeforePos - TouchAfterPos) * config.AimInvertGet();
  // A drag of 100 pixels gives a line from 0.2 to 1 unit away from the archer, before the factor
  // from AimInvertGet.
  TouchLine->Points = {player.Position() + aim * kLineStart, player.Position() + aim * kLineEnd};
  TouchLine->Self().SetActive(true);
  if (player.b_Chargeng) player.ChargingMove(MainManager::GetAimVec(TouchBeforePos, TouchAfterPos));
}

void TouchInput::Release() {
  PlayerBase& player = *PlayerBase::Instance;
  if (IsLineShown() || player.b_Grounded) {
    player.JumpInput(MainManager::GetAimVec(TouchBeforePos, TouchAfterPos));
  } else if (player.i_ChargeLv == 0) {
    player.RapidShot();
  }
  // Tested apart from the branches above, so a lift while she is still charging also fires the
  // charged shot, dragged or not.
  if (player.b_Chargeng) {
    const float dragRad = MainManager::GetAim(TouchBeforePos, TouchAfterPos);
    ChargeAttack(ConfigHolder::Instance->AimInvert ? dragRad + 180 : dragRad);
  }
  // Has to come last, since it clears the two positions and hides the line that the choices above
  // read.
  EndTouch();
}

void TouchInput::ChargeAttack(float TargetRad) { PlayerBase::Instance->ChargeShot(TargetRad); }

void TouchInput::EndTouch() {
  TouchBeforePos = TouchAfterPos = {};
  RightButtonInput = false;
  TouchLine->Self().SetActive(false);
}
