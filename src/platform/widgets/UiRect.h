#pragma once

#include <optional>

#include "platform/scene/Component.h"

/// An object's rectangle within its parent's, in canvas units with y up. An object that has none fills its parent.
/// The object's own angle and scale act around the pivot.
class UiRect final : public Component {
 public:
  /// The point of the parent that it hangs from, as fractions from the lower left.
  Vec2 Anchor{0.5f, 0.5f};

  /// Its own point that hangs there; the same fractions as the anchor unless given.
  std::optional<Vec2> Pivot;

  /// From the anchor to the pivot.
  Vec2 Position;
  Vec2 Size;

  /// The share of the parent's size that is added to `Size`.
  Vec2 Stretch;

  /// The whole screen stands in for the parent, also beyond the canvas's column.
  bool FullScreen = false;

  static void Describe(Schema<UiRect>& schema);

  /// Where the pivot lies in a parent.
  Vec2 PlaceIn(const Rect& parent) const { return parent.At(Anchor) + Position; }

  /// The rectangle around the pivot.
  Rect AreaIn(const Rect& parent) const;
};
