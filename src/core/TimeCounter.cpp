#include "core/TimeCounter.h"

#include "core/ClockText.h"
#include "core/FrameRateChecker.h"
#include "platform/scene/Object.h"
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
  const bool shown = seconds >= kShortestShown;
  text->Text = shown ? ClockText(seconds) : "";
  // The mark that tells this clock from the other one stands beside it only while it has a time to show.
  for (Object* child : Self().Children()) child->SetActive(shown);
}
