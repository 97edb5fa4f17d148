/*
 * Packs glyph bitmaps into rows of one texture, from left to right and row after row, and
 * remembers where each went. A glyph is drawn on its first request, and the texture grows when a
 * row passes its end.
 */
#include "platform/widgets/text/GlyphCache.h"

#include "platform/widgets/text/Font.h"

namespace {

/// A clear rim around each glyph keeps filtering from reaching its neighbours, or what lay there before.
constexpr int kRim = 1;
constexpr int kGrowthStep = 256;

}  // namespace

size_t GlyphCache::Hash::operator()(const Key& key) const {
  return std::hash<const Font*>()(key.Face) ^
         (key.Code * 8191 + key.PixelSize * 127 + key.Outline * kSubpixels + key.Shift);
}

void GlyphCache::BeginFrame() {
  // Checked only between frames: a busy frame may run past the limit, but no entry in use is
  // dropped.
  if (Shelf.Y + Shelf.Height <= kFullHeight) return;
  Entries.clear();
  Shelf = {};
}

const GlyphCache::Entry& GlyphCache::Get(const Key& key) {
  const auto found = Entries.find(key);
  // References into the map survive its rehashing, so adding glyphs leaves earlier entries valid.
  return found != Entries.end() ? found->second : Entries.emplace(key, Add(key)).first->second;
}

GlyphCache::Entry GlyphCache::Add(const Key& key) {
  const GlyphBitmap bitmap = key.Face->Rasterize(key.Code, key.PixelSize, static_cast<float>(key.Outline) / kSubpixels,
                                                 static_cast<float>(key.Shift) / kSubpixels);
  // A glyph without ink still takes a 2 by 2 block, and its entry spares a second drawing.
  const TexelRect block = Reserve(bitmap.Width + 2 * kRim, bitmap.Height + 2 * kRim);

  std::vector<Pixel> pixels(block.Width * block.Height);
  for (int y = 0; y < bitmap.Height; ++y) {
    for (int x = 0; x < bitmap.Width; ++x) {
      const uint8_t coverage = bitmap.Pixels[y * bitmap.Width + x];
      pixels[(y + kRim) * block.Width + x + kRim] = {coverage, coverage, coverage, coverage};
    }
  }
  Pixels.Write(block, pixels);

  // Heights run upward: a top of 20 and 24 rows put the lower edge at -4, and the rim at -5.
  const Vec2 corner{static_cast<float>(bitmap.Left - kRim), static_cast<float>(bitmap.Top - bitmap.Height - kRim)};
  return {block, {corner, corner + Vec2{static_cast<float>(block.Width), static_cast<float>(block.Height)}}};
}

TexelRect GlyphCache::Reserve(int width, int height) {
  // With 1000 columns used, a block 30 wide starts a new row below the tallest block of this one.
  if (Shelf.Width + width > kWidth) Shelf = {.Y = Shelf.Y + Shelf.Height};
  const TexelRect block{Shelf.Width, Shelf.Y, width, height};
  Shelf.Width += width;
  Shelf.Height = std::max(Shelf.Height, height);
  while (Shelf.Y + Shelf.Height > Pixels.Height()) Pixels.Grow(Pixels.Height() + kGrowthStep);
  return block;
}
