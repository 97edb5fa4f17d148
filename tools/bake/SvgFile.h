#pragma once

#include <array>

#include "bake/System.h"

/// One sprite as its SVG describes it. Lengths are SVG pixels.
struct SvgSprite {
  /// Empty for a file that is one sprite.
  std::string Id;

  /// The file and line, for messages.
  std::string Place;
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;

  /// Fractions of the size, from the left and the top.
  std::array<float, 2> Pivot{0.5f, 0.5f};

  /// Left, top, right, bottom.
  std::array<float, 4> Border{};

  /// Baked pixels for each SVG pixel.
  float Scale = 2;

  /// "x" or "xy" for a tiling texture of its own, "none" for a sprite in an atlas.
  std::string Wrap = "none";

  /// On a texture of its own, which the game loads only while it shows this sprite.
  bool Apart = false;

  /// Where its element begins and ends in the file's text.
  size_t Begin = 0;
  size_t End = 0;
};

/// An SVG source: one sprite, or a sheet whose root has an `<svg id="...">` child for each of its sprites.
class SvgFile {
 public:
  explicit SvgFile(const Path& file);

  const std::string& Text() const { return Source; }
  const std::vector<SvgSprite>& Sprites() const { return Found; }

  /// A document that shows just one of the sprites. The others move into `<defs>`, where it can still use them.
  std::string Isolate(const SvgSprite& sprite) const;

 private:
  std::string Source;
  std::vector<SvgSprite> Found;

  /// The root's attributes other than its size, and where its contents begin.
  std::string RootStyle;
  size_t ContentBegin = 0;
};
