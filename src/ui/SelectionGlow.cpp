/*
 * Polls a frame's colour and sets a CanvasGroup's alpha from it, so whoever colours the frame
 * controls the glow without a call.
 */
#include "ui/SelectionGlow.h"

#include "platform/scene/Schema.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/UiImage.h"
#include "ui/ItemPanel.h"

namespace {

constexpr float kPulseSeconds = 1.4f;
constexpr float kPulseDepth = 0.15f;

}  // namespace

void SelectionGlow::Describe(Schema<SelectionGlow>& schema) { schema.Field("Frame", &SelectionGlow::Frame); }

void SelectionGlow::OnCreate() { Group = Require<CanvasGroup>(); }

void SelectionGlow::OnFrame() {
  const bool isSelected = Frame->Color == kSelectedFrame;
  SelectedSeconds = isSelected ? SelectedSeconds + Time::RealDelta() : 0;
  // Starts at full alpha, sinks to 0.7 after 0.7 seconds and is back at 1 after 1.4.
  Group->Alpha = isSelected ? 1 - kPulseDepth * (1 - std::cos(2 * kPi * SelectedSeconds / kPulseSeconds)) : 0;
}
