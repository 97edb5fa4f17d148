#pragma once

#include <span>
#include <string>

#include "platform/widgets/Widget.h"
#include "platform/widgets/text/TextLayout.h"

/// A text in its object's rectangle, with `<color=#rrggbb>` tags. Lengths are canvas units.
class UiText : public Widget {
 public:
  std::string Text;
  float Size = 28;

  /// Above 0, the text shrinks as far as this to fit the rectangle.
  float MinSize = 0;

  /// Set by code: above 0, the size and the line height are no larger than these. See `MatchSizes`.
  float CapSize = 0;
  float CapLineHeight = 0;
  bool Bold = false;

  /// A tag replaces the hue; the alpha fades the whole text.
  ::Color Color = kWhite;

  /// As fractions from the lower left: [0, 1] starts at the top left.
  Vec2 Align{0.5f, 0.5f};
  bool Wrap = false;

  /// The lines are shared out among this many columns.
  int Columns = 1;

  /// In ems.
  float LineHeight = 1.3f;

  float LetterSpacing = 0;
  float Outline = 0;

  /// How far a shadow is offset. It has the outline's colour.
  Vec2 Shadow;
  ::Color OutlineColor{0.03f, 0.03f, 0.1f, 0.85f};

  static void Describe(Schema<UiText>& schema);

  /// The text as it lies in a box. It is laid out again only after a change.
  const TextLayout& LaidOutIn(Vec2 box);

  /// Caps texts that stand side by side at the size and line height that the fullest of them fits its rectangle
  /// at, so that they read as one set.
  static void MatchSizes(std::span<UiText* const> texts);

  /// Where its lines stand, with their dark edge.
  std::optional<Rect> DrawnArea(const Placement& placement) override;

 private:
  void Draw(const Placement& placement, Surface& surface) override;

  /// False when no glyph of it could reach the screen, so that the cache is not asked for them.
  bool MayShowIn(const Placement& placement, const Surface& surface) const;

  /// An area of the laid-out lines, from the box's corner, grown by the dark edge and the shadow.
  Rect WithEdge(const Rect& area, const Placement& placement) const;

  TextLayout Lines;
  std::string LaidOutText;
  TextFormat LaidOutFormat;
};
