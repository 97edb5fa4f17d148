/*
 * Decodes PNGs to four channels, finds their painted part, pastes it into larger images and
 * compresses those with LZ4. Loaded pixels keep straight alpha and are multiplied only as they are
 * pasted, so a pasted result must not serve as a source again.
 */
#include "bake/Bitmap.h"

#include <lz4frame.h>
#include <lz4hc.h>

#include <algorithm>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>

namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

Bitmap::Rgba Premultiplied(Bitmap::Rgba pixel) {
  // Adding 127 rounds to the nearest: 10 at alpha 200 gives 2127 / 255 = 8, where plain division
  // gives 7.
  for (int channel = 0; channel < kAlpha; ++channel) pixel[channel] = (pixel[channel] * pixel[kAlpha] + 127) / 255;
  return pixel;
}

}  // namespace

Bitmap Bitmap::Load(const Path& png) {
  int width = 0;
  int height = 0;
  stbi_uc* decoded = stbi_load(png.c_str(), &width, &height, nullptr, kChannels);
  if (!decoded) throw std::runtime_error(png.string() + ": " + stbi_failure_reason());
  Bitmap bitmap(width, height);
  std::memcpy(bitmap.Pixels.data(), decoded, bitmap.Pixels.size() * kChannels);
  stbi_image_free(decoded);
  return bitmap;
}

std::string Bitmap::Packed() const {
  const LZ4F_preferences_t settings{.frameInfo = {.blockMode = LZ4F_blockIndependent},
                                    .compressionLevel = LZ4HC_CLEVEL_MIN};
  const size_t size = Pixels.size() * kChannels;
  // Room for the worst case; the string is then cut to the size written.
  std::string packed(LZ4F_compressFrameBound(size, &settings), '\0');
  packed.resize(LZ4F_compressFrame(packed.data(), packed.size(), Pixels.data(), size, &settings));
  return packed;
}

Block Bitmap::PaintedBlock() const {
  int left = Columns, top = Rows, right = 0, bottom = 0;
  for (int y = 0; y < Rows; ++y) {
    for (int x = 0; x < Columns; ++x) {
      if (At(x, y)[kAlpha] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  // `right` is exclusive, so a painted pixel makes it at least 1 and 0 means blank. A lone pixel
  // at (3, 5) gives {3, 5, 1, 1}.
  return right == 0 ? Block{} : Block{left, top, right - left, bottom - top};
}

void Bitmap::PastePremultiplied(const Bitmap& source, Block block, int x, int y, int padding) {
  if (block.Width == 0) return;
  for (int row = -padding; row < block.Height + padding; ++row) {
    const int sourceY = block.Y + std::clamp(row, 0, block.Height - 1);
    for (int column = -padding; column < block.Width + padding; ++column) {
      // With width 10 and padding 4, columns -4 to -1 read column 0 and 10 to 13 read column 9.
      // The target needs that much room around the block.
      const int sourceX = block.X + std::clamp(column, 0, block.Width - 1);
      Pixels[(y + row) * Columns + x + column] = Premultiplied(source.At(sourceX, sourceY));
    }
  }
}
