#include "core/TimeCounter.h"

#include "core/ClockText.h"
#include "core/FrameRateChecker.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiText.h"
#include "ui/GameOverWindow.h"

namespace {

constexpr float kShortestShown = 0.1f;

}  // namespace

void TimeCounter::Describe(Schema<TimeCounter>& schema) { schema.Field("counttarget", &TimeCounter::counttarget); }

void TimeCounter::OnCreate() { text = Require<UiText>(); }

void TimeCounter::OnFrame() {
  const float seconds = counttarget == CountTarget::GameTime ? GameOverWindow::Instance->Count_GameTime
                                                             : FrameRateChecker::Instance->BossBattleTime;
  text->Text = seconds >= kShortestShown ? ClockText(seconds) : "";
}
