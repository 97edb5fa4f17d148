/*
 * Works out a rectangle's size from its own and its parent's, and lays it around the pivot.
 */
#include "platform/widgets/UiRect.h"

#include "platform/scene/Schema.h"

void UiRect::Describe(Schema<UiRect>& schema) {
  schema.Field("Anchor", &UiRect::Anchor)
      .Field("Pivot", &UiRect::Pivot)
      .Field("Position", &UiRect::Position)
      .Field("Size", &UiRect::Size)
      .Field("Stretch", &UiRect::Stretch)
      .Field("FullScreen", &UiRect::FullScreen);
}

Rect UiRect::AreaIn(const Rect& parent) const {
  const Vec2 size = Size + Stretch * parent.Size();
  // A size of (100, 40) with a pivot of (0.5, 0) reaches from (-50, 0) to (50, 40).
  const Vec2 corner = -Pivot.value_or(Anchor) * size;
  return {corner, corner + size};
}
