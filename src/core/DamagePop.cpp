/*
 * Runs one pooled number from activation to release. `OnEnable` restarts its clock and counts it
 * as shown, `Show` then sets text and colour, and `OnFrame` waits, drifts and fades before giving
 * it back to `DamageUI`, which counts it out.
 */
#include "core/DamagePop.h"

#include "core/DamageUI.h"
#include "platform/Concat.h"
#include "platform/widgets/UiText.h"

namespace {

constexpr float kFaintest = 0.1f;

}  // namespace

void DamagePop::OnCreate() {
  PopText = Require<UiText>("DamagePopText");
  Self().Name = "DamagePop";
}

void DamagePop::OnEnable() {
  TimeElapsed = 0;
  ++DamageUI::PopUICount;
}

void DamagePop::Show(int value, Color color) {
  BeforeColor = color;
  AfterColor = color.WithAlpha(0);
  PopText->Text = Concat(value);
  PopText->Color = BeforeColor;
}

void DamagePop::OnFrame() {
  TimeElapsed += Time::Delta();
  if (!Time::HasElapsed(TimeElapsed, EffectWaitTime)) return;
  Self().Move(MovePos * Time::Delta());
  // Each step removes a share of what is left, so alpha would only near zero; below 0.1 the number
  // ends.
  if (PopText->Color.A >= kFaintest) {
    PopText->Color = Lerp(PopText->Color, AfterColor, EffectSpeed * Time::Delta());
  } else {
    DamageUI::Instance->ReleasePooled(Self());
  }
}
