/*
 * Lays out a text, keeps the result until the text or its format changes, and stamps its glyphs
 * from the shared cache. `Draw` and `DrawnArea` both go through `LaidOutIn`, which must run before
 * anything reads `Lines`. `MatchSizes` gives several texts one size through caps that the next
 * layout takes into account. `GlyphStamp` chooses the pixel size once for a whole text and then
 * places each glyph.
 */
#include "platform/widgets/UiText.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/Layout.h"

namespace {

constexpr float kSmallestPixelSize = 8;
constexpr float kLargestPixelSize = 192;
constexpr float kSizesPerDoubling = 3;

/// Stamps the glyphs of one text. At rest they are drawn pixel for pixel. Turned, scaled or in the world, they are
/// stretched from one of a few sizes, so that an animation does not fill the cache.
class GlyphStamp {
 public:
  GlyphStamp(const Placement& placement, Surface& surface, const Font& face, float size)
      : List(surface.List), Place(placement), Face(face) {
    const Affine& transform = placement.Transform;
    const float pixels = size * std::max(transform.AxisX.Length(), transform.AxisY.Length()) * surface.PixelScale;
    // Any turn, or any scale besides the canvas's own, makes the text count as moving; so does one
    // too large to be drawn at its exact size.
    AtRest = !placement.InWorld && transform.AxisX == Vec2{Canvas::Scale(), 0} &&
             transform.AxisY == Vec2{0, Canvas::Scale()} && pixels <= kLargestPixelSize;
    const float bounded = std::clamp(pixels, kSmallestPixelSize, kLargestPixelSize);
    // Rounds up to the next third of a doubling, so that glyphs are mostly shrunk rather than
    // blown up: 45 pixels become 2 to the power of 17/3, about 51.
    const float stepped = std::exp2(std::ceil(std::log2(bounded) * kSizesPerDoubling) / kSizesPerDoubling);
    // At least 1, since the next line divides by it.
    PixelSize = std::max(1, static_cast<int>(std::round(AtRest ? pixels : stepped)));
    UnitsPerPixel = size / static_cast<float>(PixelSize);
  }

  void Add(char32_t code, Vec2 pen, float outline, Color color) const {
    constexpr int kSubpixels = GlyphCache::kSubpixels;
    // The outline is counted in whole fractions of a pixel, so that nearly equal widths share one
    // cached glyph.
    GlyphCache::Key key{&Face, code, PixelSize, static_cast<int>(std::round(outline / UnitsPerPixel * kSubpixels))};
    Affine transform = Place.Transform * Affine::From(Place.Area.Min + pen, 0, {UnitsPerPixel, UnitsPerPixel});
    if (AtRest) {
      // Across, the pixel is rounded down and the rest picks a shifted glyph, which keeps the
      // letter spacing even. With 4 subpixels, 10.6 gives pixel 10 and a shift of 2. Upwards, the
      // glyph snaps to a whole pixel.
      const Vec2 pixel{std::floor(transform.Origin.X), std::round(transform.Origin.Y)};
      key.Shift = static_cast<int>((transform.Origin.X - pixel.X) * kSubpixels);
      transform = {.Origin = pixel};
    }
    GlyphCache& cache = Interface::Current().Glyphs;
    const GlyphCache::Entry& entry = cache.Get(key);
    List.AddTexels(cache.Atlas(), entry.Texels, transform, entry.Area, {color * Place.Tint});
  }

 private:
  DrawList& List;
  // Held by reference, so a stamp must not outlive the placement it was made from.
  const Placement& Place;
  const Font& Face;
  bool AtRest;
  int PixelSize;
  float UnitsPerPixel;
};

}  // namespace

void UiText::Describe(Schema<UiText>& schema) {
  schema.Field("Text", &UiText::Text)
      .Field("Size", &UiText::Size)
      .Field("MinSize", &UiText::MinSize)
      .Field("Bold", &UiText::Bold)
      .Field("Color", &UiText::Color)
      .Field("Align", &UiText::Align)
      .Field("Wrap", &UiText::Wrap)
      .Field("Columns", &UiText::Columns)
      .Field("LineHeight", &UiText::LineHeight)
      .Field("LetterSpacing", &UiText::LetterSpacing)
      .Field("Outline", &UiText::Outline)
      .Field("Shadow", &UiText::Shadow)
      .Field("OutlineColor", &UiText::OutlineColor);
}

std::optional<Rect> UiText::DrawnArea(const Placement& placement) {
  // The layout is asked for last, so an empty or invisible text costs none; it also brings `Lines`
  // up to date for the next line.
  if (Text.empty() || Color.A <= 0 || LaidOutIn(placement.Area.Size()).Glyphs().empty()) return std::nullopt;
  return WithEdge(Lines.Body(), placement);
}

Rect UiText::WithEdge(const Rect& area, const Placement& placement) const {
  // The same edge goes on every side, whichever way the shadow falls: an outline of 2 and a shadow
  // of (1, -3) add 5.
  const float edge = Outline + std::max(std::abs(Shadow.X), std::abs(Shadow.Y));
  const Vec2 corner = placement.Area.Min;
  return {corner + area.Min - Vec2{edge, edge}, corner + area.Max + Vec2{edge, edge}};
}

bool UiText::MayShowIn(const Placement& placement, const Surface& surface) const {
  const Rect drawn = placement.Transform.Bounds(WithEdge(Lines.Ink(), placement));
  return drawn.Overlaps(surface.Seen) && (!placement.Clip || drawn.Overlaps(*placement.Clip));
}

const TextLayout& UiText::LaidOutIn(Vec2 box) {
  const TextFormat format{.Face = &Interface::Current().Typeface(Bold),
                          .Box = box,
                          .Align = Align,
                          .Size = CapSize > 0 ? std::min(Size, CapSize) : Size,
                          .MinSize = MinSize,
                          .LineHeight = CapLineHeight > 0 ? std::min(LineHeight, CapLineHeight) : LineHeight,
                          .LetterSpacing = LetterSpacing,
                          .Wrap = Wrap,
                          .Columns = std::max(Columns, 1)};
  // Fitting a text is repeated only for a new text, box or style, not for every frame.
  if (format != LaidOutFormat || Text != LaidOutText) {
    Lines.Arrange(Text, format);
    LaidOutText = Text;
    LaidOutFormat = format;
  }
  return Lines;
}

void UiText::MatchSizes(std::span<UiText* const> texts) {
  float size = 0;
  float lineHeight = 0;
  for (UiText* text : texts) {
    // An old cap would hold the measured size down, and the texts could never grow again.
    text->CapSize = text->CapLineHeight = 0;
    if (text->Text.empty()) continue;
    const TextLayout& lines = text->LaidOutIn(Layout::OnScreen(text->Self()).Area.Size());
    // Fitted sizes of 30, 24 and 28 give 24 for all. Empty texts are not measured but still get
    // the cap, and if all are empty it stays 0, which means none.
    size = size > 0 ? std::min(size, lines.Size()) : lines.Size();
    lineHeight = lineHeight > 0 ? std::min(lineHeight, lines.LineHeight()) : lines.LineHeight();
  }
  for (UiText* text : texts) {
    text->CapSize = size;
    text->CapLineHeight = lineHeight;
  }
}

void UiText::Draw(const Placement& placement, Surface& surface) {
  if (Text.empty() || Color.A <= 0) return;
  const auto glyphs = LaidOutIn(placement.Area.Size()).Glyphs();
  // Asked after the layout, whose ink it measures, and before any glyph is fetched from the cache.
  if (!MayShowIn(placement, surface)) return;
  const GlyphStamp stamp(placement, surface, *LaidOutFormat.Face, Lines.Size());

  // The dark edge fades faster than the letters, or it would show through them.
  const float opacity = Clamp01(Color.A);
  // The tint's alpha counts here and again in `Add`, so it is squared like the opacity: at half,
  // the edge has a quarter.
  const ::Color edge = OutlineColor.WithAlpha(OutlineColor.A * opacity * opacity * placement.Tint.A);
  // Shadows, outlines and letters each get a pass over the whole text, so that no glyph's edge
  // covers its neighbour's face.
  if (Shadow != Vec2{}) {
    for (const TextLayout::Glyph& glyph : glyphs) stamp.Add(glyph.Char.Code, glyph.Pen + Shadow, Outline, edge);
  }
  if (Outline > 0) {
    for (const TextLayout::Glyph& glyph : glyphs) stamp.Add(glyph.Char.Code, glyph.Pen, Outline, edge);
  }
  for (const TextLayout::Glyph& glyph : glyphs) {
    // A tagged glyph has its own colour and takes only the opacity from `Color`.
    stamp.Add(glyph.Char.Code, glyph.Pen, 0, glyph.Char.Tag ? *glyph.Char.Tag * kWhite.WithAlpha(opacity) : Color);
  }
}
