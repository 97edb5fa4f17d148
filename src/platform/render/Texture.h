#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"

/// One pixel, its colour already multiplied by its alpha.
struct Pixel {
  uint8_t R = 0;
  uint8_t G = 0;
  uint8_t B = 0;
  uint8_t A = 0;

  friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// A block of texels, counted from the upper left of a texture.
struct TexelRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

/// Describes an image. Only the renderer reads its file, so a game with no screen unpacks nothing.
class Texture {
 public:
  /// Which axes repeat; the others stretch their edge texels.
  enum class Wrap { None, X, XY };

  /// A file of the baked content: rows of `Pixel`s from the top down, packed with LZ4. One that the bake set `apart`
  /// holds a single large picture.
  Texture(std::string file, int width, int height, Wrap wrap = Wrap::None, bool apart = false);

  /// A transparent image in memory, to be filled with `Write`.
  Texture(int width, int height);

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// Replaces a block of an image in memory; `pixels` holds its rows from the top down.
  void Write(TexelRect block, std::span<const Pixel> pixels);

  /// Adds transparent rows at the bottom of an image in memory. Texel positions stay valid.
  void Grow(int height);

  int Width() const { return Columns; }
  int Height() const { return Rows; }
  Wrap Wrapping() const { return Repeat; }
  bool IsApart() const { return Apart; }

  /// Empty for an image in memory.
  const std::string& File() const { return Path; }
  std::span<const Pixel> Pixels() const { return Memory; }

  /// Counts the changes, and expires with the texture: all that the renderer needs to keep its copy current.
  const std::shared_ptr<int>& Revision() const { return Changes; }

 private:
  std::string Path;
  int Columns;
  int Rows;
  Wrap Repeat = Wrap::None;
  bool Apart = false;
  std::vector<Pixel> Memory;
  std::shared_ptr<int> Changes = std::make_shared<int>(0);
};
