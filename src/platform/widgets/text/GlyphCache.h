#pragma once

#include <unordered_map>

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

class Font;

/// Draws glyphs into one texture at the sizes they are asked for, so that text is sharp on any screen.
class GlyphCache {
 public:
  static constexpr int kSubpixels = 3;
  static constexpr int kWidth = 1024;

  /// Past this height the cache starts over, which bounds its memory however many sizes a resized window asks for.
  static constexpr int kFullHeight = 1536;

  struct Key {
    const Font* Face = nullptr;
    char32_t Code = 0;
    int PixelSize = 0;
    int Outline = 0;  ///< In subpixels.
    int Shift = 0;    ///< To the right, in subpixels.

    friend bool operator==(const Key&, const Key&) = default;
  };

  struct Entry {
    TexelRect Texels;
    Rect Area;  ///< Around the pen, in pixels.
  };

  /// Call before the first `Get` of a frame: entries stay valid until the next call.
  void BeginFrame();

  const Entry& Get(const Key& key);
  const Texture& Atlas() const { return Pixels; }

 private:
  struct Hash {
    size_t operator()(const Key& key) const;
  };

  Entry Add(const Key& key);
  TexelRect Reserve(int width, int height);

  Texture Pixels{kWidth, 256};
  std::unordered_map<Key, Entry, Hash> Entries;
  TexelRect Shelf;  ///< The row being filled; its width is the part in use.
};
