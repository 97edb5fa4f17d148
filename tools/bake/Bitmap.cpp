#include "bake/Bitmap.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

/// Stands in for stb's own compressor, whose files are a third larger.
unsigned char* Deflate(unsigned char* bytes, int count, int* deflatedCount, int /*quality*/) {
  uLongf size = compressBound(count);
  auto* deflated = static_cast<unsigned char*>(std::malloc(size));
  if (deflated && compress(deflated, &size, bytes, count) != Z_OK) {
    std::free(deflated);
    return nullptr;
  }
  *deflatedCount = static_cast<int>(size);
  return deflated;
}

}  // namespace

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBIW_ZLIB_COMPRESS Deflate
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#include <stb_image_write.h>

namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

Bitmap::Rgba Premultiplied(Bitmap::Rgba pixel) {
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

void Bitmap::Save(const Path& png) const {
  if (!stbi_write_png(png.c_str(), Columns, Rows, kChannels, Pixels.data(), 0)) {
    throw std::runtime_error(png.string() + ": cannot be written");
  }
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
  return right == 0 ? Block{} : Block{left, top, right - left, bottom - top};
}

void Bitmap::PastePremultiplied(const Bitmap& source, Block block, int x, int y, int padding) {
  if (block.Width == 0) return;
  for (int row = -padding; row < block.Height + padding; ++row) {
    const int sourceY = block.Y + std::clamp(row, 0, block.Height - 1);
    for (int column = -padding; column < block.Width + padding; ++column) {
      const int sourceX = block.X + std::clamp(column, 0, block.Width - 1);
      Pixels[(y + row) * Columns + x + column] = Premultiplied(source.At(sourceX, sourceY));
    }
  }
}
