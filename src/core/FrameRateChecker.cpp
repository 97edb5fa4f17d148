/*
 * Times boss battles and, in a develop build, shows the frame rate, the bullet count and that time
 * as text. The clock runs in `OnFrame` ahead of the display check, so it keeps time in other
 * builds too.
 */
#include "core/FrameRateChecker.h"

#include "core/ClockText.h"
#include "core/MainManager.h"
#include "enemies/EnemyBulletPool.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiText.h"

namespace {

constexpr float kNearlyFullRate = 54;

}  // namespace

void FrameRateChecker::Describe(Schema<FrameRateChecker>& schema) {
  schema.Field("BossTimer", &FrameRateChecker::BossTimer).Field("framechecktype", &FrameRateChecker::framechecktype);
}

void FrameRateChecker::OnCreate() {
  if (!Instance.Claim(*this)) return;
  text = Require<UiText>();
  isActive = MainManager::Instance->buildmode == MainManager::BuildMode::Develop;
}

void FrameRateChecker::BossTimerReset() {
  // A fight that was lost, or won in training, never stopped its clock.
  BossBattleTimer = false;
  BossBattleTime = 0;
  BossTimer->Color = kWhite;
}

void FrameRateChecker::OnFrame() {
  // The upper bound makes the display stop at 59:59.00.
  if (BossBattleTimer) BossBattleTime = std::clamp(BossBattleTime + Time::Delta(), 0.0f, kLongestClock);
  if (!isActive) return;
  FinalFrame = framechecktype == FrameCheckType::Average ? Window.Measure() : RateOfThisFrame();
  text->Text = Concat(FinalFrame, "\n", EnemyBulletPool::Instance->BulletCount, "\n", ClockText(BossBattleTime));
}

int FrameRateChecker::RateOfThisFrame() const {
  // A frame of zero length makes this infinite or NaN; both fail the comparison below and give the
  // full rate, so neither reaches `FloorToInt`. Rates from 54 up read as the full rate too.
  const float rate = tscale / Time::Delta();
  return rate < kNearlyFullRate ? FloorToInt(rate) : FrameRateWindow::kFullRate;
}
