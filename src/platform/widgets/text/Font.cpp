/*
 * Wraps one FreeType face: advances are read unscaled and remembered, while bitmaps are drawn
 * afresh for each call. Drawing sets the pixel size on the shared face, so even the const methods
 * change state and calls on one font must not overlap.
 */
#include "platform/widgets/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <stdexcept>

namespace {

// FreeType counts outlines and offsets in 64ths of a pixel.
constexpr float kSubpixels = 64;

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, static_cast<FT_Fixed>(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  // On success the stroked glyph replaces the one passed in, which is freed.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, {}};
  bitmap.Pixels.reserve(source.width * source.rows);
  for (int row = 0; row < bitmap.Height; ++row) {
    // Rows may be padded, so the source advances by its pitch and not by the width.
    const uint8_t* first = source.buffer + row * source.pitch;
    bitmap.Pixels.insert(bitmap.Pixels.end(), first, first + bitmap.Width);
  }
  return bitmap;
}

}  // namespace

void Font::Closer::operator()(FT_Library library) const { FT_Done_FreeType(library); }

Font::Font(const std::filesystem::path& file) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start the font library");
  Library.reset(library);
  // If this throws, the library is already owned by its member and is closed with it.
  if (FT_New_Face(library, file.c_str(), 0, &Face) != 0) throw std::runtime_error(file.string() + ": not a font");
}

float Font::Advance(char32_t code) const {
  const auto [entry, isNew] = Advances.try_emplace(code);
  if (isNew) {
    FT_Fixed advance = 0;
    FT_Get_Advance(Face, FT_Get_Char_Index(Face, code), FT_LOAD_NO_SCALE, &advance);
    // In font units, 1024 in an em of 2048 gives 0.5. If the lookup fails, the advance stays 0 and
    // is remembered as such.
    entry->second = static_cast<float>(advance) / Face->units_per_EM;
  }
  return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t code, int pixelSize, float outline, float shift) const {
  FT_Glyph glyph = nullptr;
  if (FT_Set_Pixel_Sizes(Face, 0, pixelSize) != 0 || FT_Load_Char(Face, code, FT_LOAD_NO_HINTING) != 0 ||
      FT_Get_Glyph(Face->glyph, &glyph) != 0) {
    return {};
  }
  if (outline > 0) Grow(Library.get(), glyph, outline);

  GlyphBitmap bitmap;
  FT_Vector origin{static_cast<FT_Pos>(shift * kSubpixels), 0};
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true) == 0) {
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  // Frees whichever glyph is held by now: the bitmap, or the outline if the conversion failed.
  FT_Done_Glyph(glyph);
  return bitmap;
}
