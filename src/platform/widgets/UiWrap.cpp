/*
 * Joins the areas that the active targets draw on the screen, brings the union into the object's
 * own units and widens it by the margin.
 */
#include "platform/widgets/UiWrap.h"

#include "platform/scene/Schema.h"
#include "platform/widgets/Layout.h"

void UiWrap::Describe(Schema<UiWrap>& schema) {
  schema.Field("Around", &UiWrap::Around).Field("Margin", &UiWrap::Margin);
}

void UiWrap::Arrange(Placement& placement) {
  std::optional<Rect> drawn;
  for (const Ref<Object>& target : Around) {
    if (!target || !target->IsActive()) continue;
    if (const std::optional<Rect> area = Layout::DrawnArea(*target, Layout::OnScreen(*target))) {
      drawn = drawn ? drawn->Including(*area) : *area;
    }
  }
  if (!drawn) {
    // Zero alpha hides the object, and its area stays as it was.
    placement.Tint.A = 0;
    return;
  }
  const Vec2 low = placement.ToLocal(drawn->Min);
  const Vec2 high = placement.ToLocal(drawn->Max);
  // A mirroring transform swaps the corners, so the rectangle is built by inclusion.
  const Rect local = Rect{low, low}.Including(high);
  placement.Area = {local.Min - Margin, local.Max + Margin};
}
