/*
 * Turns tagged text into glyphs with pen positions. The text is parsed once, broken into lines at
 * the wanted size, broken again at smaller sizes while it does not fit, and then placed. Breaking
 * leaves the lines, the row count and the measured extent for the fit test and the placing to
 * read, so a new fitted size needs a new break first. Heights run up from the box's lower left
 * corner.
 */
#include "platform/widgets/text/TextLayout.h"

#include "platform/widgets/text/Font.h"

namespace {

/// How far the middle of capitals and kana lies above the baseline, in ems.
constexpr float kMiddleHeight = 0.37f;
constexpr float kShrinkStep = 0.95f;
// Absorbs rounding, so that a text exactly as large as its box is not shrunk.
constexpr float kFitTolerance = 0.01f;

constexpr std::u32string_view kNeverStartsLine =
    U"、。，．・：；？！ー～…‥々）」』】〕〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ％,.:;?!)]%";
constexpr std::u32string_view kNeverEndsLine = U"（「『【〔〈《([";

bool IsSpace(char32_t code) { return code == U' ' || code == U'\u3000'; }

/// Japanese has no spaces: a line may end after nearly any of its characters.
bool IsJapanese(char32_t code) { return code >= U'\u2e80'; }

// A space stays with the line it ends: "a b" may break before the b, but not before the space.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(after) || kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
  if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
  return IsSpace(before) || IsJapanese(before) || IsJapanese(after);
}

float ColumnWidth(const TextFormat& format) { return format.Box.X / static_cast<float>(format.Columns); }

}  // namespace

void TextLayout::Arrange(std::string_view text, const TextFormat& format) {
  ParseRichText(text, Chars);
  FittedSize = format.Size;
  BreakLines(format);
  while (format.MinSize > 0 && FittedSize > format.MinSize && !Fits(format.Box)) {
    // From 28 down to 20 the sizes tried are 26, 24, 22 and 20.
    FittedSize = std::max(format.MinSize, std::floor(FittedSize * kShrinkStep));
    BreakLines(format);
  }

  // At its least size a text closes up its lines, as far as they do not touch.
  if (format.MinSize > 0 && Measured.Y > format.Box.Y) {
    // Three rows of size 20 at 1.3 ems measure 78: a box of 70 closes them to 70, but one of 50
    // only to 60.
    Measured.Y = std::max(format.Box.Y, static_cast<float>(Rows) * FittedSize);
  }
  Place(format);
}

bool TextLayout::Fits(Vec2 box) const {
  return Measured.X <= box.X + kFitTolerance && Measured.Y <= box.Y + kFitTolerance;
}

float TextLayout::Advance(size_t index, const TextFormat& format) const {
  return format.Face->Advance(Chars[index].Code) * FittedSize + format.LetterSpacing;
}

TextLayout::Line TextLayout::TakeLine(size_t begin, const TextFormat& format) const {
  Line line{begin, begin, 0};
  std::optional<Line> lastBreak;
  float pen = 0;
  for (; line.End < Chars.size() && Chars[line.End].Code != U'\n'; ++line.End) {
    const char32_t code = Chars[line.End].Code;
    const bool isFirst = line.End == begin;
    // The copy ends before this character, and its width leaves out the spaces before it.
    if (!isFirst && MayBreakBetween(Chars[line.End - 1].Code, code)) lastBreak = line;

    pen += Advance(line.End, format);
    if (IsSpace(code)) continue;
    // The spacing after the last character does not count, nor do trailing spaces, which may hang
    // over the edge.
    const float width = pen - format.LetterSpacing;
    // Without an earlier break the word is cut here. The first character is always taken, however
    // wide, or BreakLines would never advance.
    if (format.Wrap && !isFirst && width > ColumnWidth(format)) return lastBreak.value_or(line);
    line.Width = width;
  }
  return line;
}

void TextLayout::BreakLines(const TextFormat& format) {
  Lines.clear();
  Measured = {};
  for (size_t next = 0; next < Chars.size();) {
    const Line line = TakeLine(next, format);
    Lines.push_back(line);
    Measured.X = std::max(Measured.X, line.Width);
    const bool endsAtNewline = line.End < Chars.size() && Chars[line.End].Code == U'\n';
    // Steps over the newline, so two in a row leave an empty line between them.
    next = line.End + (endsAtNewline ? 1 : 0);
  }
  // Rounded up: 7 lines in 3 columns need 3 rows, filled as 3, 3 and 1.
  Rows = (Lines.size() + format.Columns - 1) / format.Columns;
  // Adds the other columns' widths, so that Fits holds the widest line against one column: 110 in
  // a box of 300 with 3 columns measures 310.
  Measured.X += format.Box.X - ColumnWidth(format);
  Measured.Y = static_cast<float>(Rows) * format.LineHeight * FittedSize;
}

void TextLayout::Place(const TextFormat& format) {
  Placed.clear();
  InkArea = BodyArea = {};
  const float top = (format.Box.Y - Measured.Y) * format.Align.Y + Measured.Y;
  for (size_t number = 0; number < Lines.size(); ++number) {
    const Line& line = Lines[number];
    const size_t column = number / Rows;
    // The middle of the line's row, as a fraction from the top: 0.25 and 0.75 for two rows.
    const float depth = (static_cast<float>(number % Rows) + 0.5f) / static_cast<float>(Rows);
    Vec2 pen{static_cast<float>(column) * ColumnWidth(format) + (ColumnWidth(format) - line.Width) * format.Align.X,
             top - depth * Measured.Y - kMiddleHeight * FittedSize};
    const size_t first = Placed.size();
    const Rect body =
        Rect::Around({pen.X + line.Width / 2, pen.Y + kMiddleHeight * FittedSize}, {line.Width, FittedSize});
    for (size_t i = line.Begin; i < line.End; ++i) {
      if (!IsSpace(Chars[i].Code)) Placed.push_back({Chars[i], pen});
      pen.X += Advance(i, format);
    }
    // Lines without ink do not extend the body.
    if (Placed.size() > first) BodyArea = first > 0 ? BodyArea.Including(body) : body;
  }

  // Ink lies within an em or so of a glyph's pen; two leave room for any font.
  if (Placed.empty()) return;
  InkArea = {Placed.front().Pen, Placed.front().Pen};
  for (const Glyph& glyph : Placed) InkArea = InkArea.Including(glyph.Pen);
  const Vec2 reach{2 * FittedSize, 2 * FittedSize};
  InkArea = {InkArea.Min - reach, InkArea.Max + reach};
}
