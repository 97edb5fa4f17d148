#pragma once

#include <array>
#include <cstdint>

#include "bake/System.h"

/// A block of pixels, counted from the upper left.
struct Block {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

/// An RGBA image in memory.
class Bitmap {
 public:
  using Rgba = std::array<uint8_t, 4>;

  /// A transparent image.
  Bitmap(int width, int height) : Columns(width), Rows(height), Pixels(width * height) {}

  static Bitmap Load(const Path& png);

  /// The rows from the top down as an LZ4 file, which is little larger than a PNG and unpacks thirty times as fast.
  std::string Packed() const;

  /// The smallest block that holds all that is not transparent; it is empty for a blank image.
  Block PaintedBlock() const;

  /// Copies a block of an image with straight alpha to (x, y), multiplying its colours by their alpha, and repeats
  /// its edge pixels `padding` times around it.
  void PastePremultiplied(const Bitmap& source, Block block, int x, int y, int padding);

  Rgba At(int x, int y) const { return Pixels[y * Columns + x]; }

 private:
  int Columns;
  int Rows;
  std::vector<Rgba> Pixels;
};
