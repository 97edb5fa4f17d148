#include "platform/widgets/CanvasGroup.h"

#include "platform/scene/Schema.h"

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Field("Alpha", &CanvasGroup::Alpha).Field("TakesPresses", &CanvasGroup::TakesPresses);
}

void CanvasGroup::Arrange(Placement& placement) {
  placement.Tint.A *= Clamp01(Alpha);
  placement.TakesPresses &= TakesPresses;
}
