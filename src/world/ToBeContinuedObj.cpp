/*
 * Fades in the trial's closing card and resets the trial on a tap or when its time runs out.
 */
#include "world/ToBeContinuedObj.h"

#include "core/MainManager.h"
#include "core/WayOn.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/CanvasGroup.h"

namespace {

// The card is fully visible after about 3.3 seconds, before a tap counts at 5.
constexpr float kFadeSpeed = 0.3f;
constexpr float kEarliestTap = 5;
constexpr float kLongestStay = 30;

}  // namespace

void ToBeContinuedObj::Describe(Schema<ToBeContinuedObj>& schema) {
  schema.Method("ToBeTap", &ToBeContinuedObj::ToBeTap);
}

void ToBeContinuedObj::OnCreate() {
  Fade = Require<CanvasGroup>("Canvas");
  Fade->Alpha = 0;
  WayOn::WaitsWhileShown(*this, Self());
}

void ToBeContinuedObj::OnFrame() {
  // Real time keeps the card fading and counting even if the game's time is stopped.
  ElapsedTime += Time::RealDelta();
  Fade->Alpha = MoveToward(Fade->Alpha, 1, kFadeSpeed * Time::RealDelta());
  if (Time::HasElapsed(ElapsedTime, kLongestStay)) MainManager::Instance->TrialReset();
}

void ToBeContinuedObj::ToBeTap() {
  if (Time::HasElapsed(ElapsedTime, kEarliestTap)) MainManager::Instance->TrialReset();
}
