#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/widgets/text/RichText.h"

class Font;

/// Everything but the text itself that decides where its characters go.
struct TextFormat {
  const Font* Face = nullptr;
  Vec2 Box;
  Vec2 Align{0.5f, 0.5f};  ///< Where the text sits in the box, as fractions from the lower left.
  float Size = 0;
  float MinSize = 0;     ///< Above 0, the text shrinks as far as this to fit the box.
  float LineHeight = 1;  ///< In ems.
  float LetterSpacing = 0;
  bool Wrap = false;
  int Columns = 1;

  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// A text broken into lines and placed in a box. It keeps its storage from one text to the next.
class TextLayout {
 public:
  struct Glyph {
    RichChar Char;
    Vec2 Pen;  ///< On the baseline, from the box's lower left corner.
  };

  void Arrange(std::string_view text, const TextFormat& format);

  /// The characters that leave ink.
  std::span<const Glyph> Glyphs() const { return Placed; }

  /// The font size after shrinking.
  float Size() const { return FittedSize; }

  /// From one baseline to the next after closing up, in ems.
  float LineHeight() const { return Rows > 0 ? Measured.Y / static_cast<float>(Rows) / FittedSize : 0; }

  /// Where the glyphs may leave ink, from the box's lower left corner.
  Rect Ink() const { return InkArea; }

  /// Where the lines stand, from the box's lower left corner: from where each begins to where it ends, an em high
  /// around the middle of its capitals. Empty without a glyph.
  Rect Body() const { return BodyArea; }

  bool Fits(Vec2 box) const;

 private:
  struct Line {
    size_t Begin;
    size_t End;
    float Width;
  };

  float Advance(size_t index, const TextFormat& format) const;
  Line TakeLine(size_t begin, const TextFormat& format) const;
  void BreakLines(const TextFormat& format);
  void Place(const TextFormat& format);

  std::vector<RichChar> Chars;
  std::vector<Line> Lines;
  std::vector<Glyph> Placed;
  size_t Rows = 0;
  float FittedSize = 0;
  Vec2 Measured;
  Rect InkArea;
  Rect BodyArea;
};
