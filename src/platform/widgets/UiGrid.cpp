/*
 * Writes the children's rectangles whenever it is arranged, which is before they are placed, so
 * the rest close up when one is hidden.
 */
#include "platform/widgets/UiGrid.h"

#include "platform/scene/Schema.h"
#include "platform/widgets/UiRect.h"

void UiGrid::Describe(Schema<UiGrid>& schema) {
  schema.Field("Cell", &UiGrid::Cell).Field("Columns", &UiGrid::Columns);
}

void UiGrid::Arrange(Placement&) {
  int column = 0;
  int row = 0;
  for (const Object* child : Self().Children()) {
    const Ref<UiRect> rect = child->Get<UiRect>();
    if (!rect || !child->IsActiveSelf()) continue;
    rect->Anchor = {0, 1};
    rect->Pivot = {0.5f, 0.5f};
    // With cells of 100, the third child of the second row lies at (250, -150).
    rect->Position = Cell * Vec2{static_cast<float>(column) + 0.5f, -static_cast<float>(row) - 0.5f};
    // The count is at least 1 here, so 0 columns never wraps.
    if (++column == Columns) {
      column = 0;
      ++row;
    }
  }
}
