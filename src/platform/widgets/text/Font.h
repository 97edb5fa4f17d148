#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

/// The coverage of one glyph, a byte to a pixel, top row first.
struct GlyphBitmap {
  int Width = 0;
  int Height = 0;
  int Left = 0;  ///< From the pen to the first column.
  int Top = 0;   ///< From the baseline up to the top row.
  std::vector<uint8_t> Pixels;
};

/// One weight of the typeface. Its measures are in ems, so a text is laid out alike on every screen.
class Font {
 public:
  /// Throws when the file is not a font.
  explicit Font(const std::filesystem::path& file);

  float Advance(char32_t code) const;

  /// Draws a glyph with an em of `pixelSize`, grown all round by `outline` pixels and moved right by `shift` pixels.
  GlyphBitmap Rasterize(char32_t code, int pixelSize, float outline, float shift) const;

 private:
  struct Closer {
    void operator()(FT_LibraryRec_* library) const;
  };

  std::unique_ptr<FT_LibraryRec_, Closer> Library;
  FT_FaceRec_* Face = nullptr;  ///< Closed with the library.
  mutable std::unordered_map<char32_t, float> Advances;
};
