/*
 * Keeps a texture's size and, for an image in memory, its pixels; each write or growth raises the
 * shared count that tells the renderer its copy is stale.
 */
#include "platform/render/Texture.h"

#include <cassert>

Texture::Texture(std::string file, int width, int height, Wrap wrap, bool apart)
    : Path(std::move(file)), Columns(width), Rows(height), Repeat(wrap), Apart(apart) {}

Texture::Texture(int width, int height) : Columns(width), Rows(height), Memory(width * height) {}

void Texture::Write(TexelRect block, std::span<const Pixel> pixels) {
  assert(Path.empty() && block.X + block.Width <= Columns && block.Y + block.Height <= Rows);
  for (int row = 0; row < block.Height; ++row) {
    const auto source = pixels.subspan(row * block.Width, block.Width);
    // In a texture 8 texels wide, the second row of a block at X 2, Y 1 starts at index (1 + 1) *
    // 8 + 2 = 18.
    std::copy(source.begin(), source.end(), Memory.begin() + (block.Y + row) * Columns + block.X);
  }
  ++*Changes;
}

void Texture::Grow(int height) {
  assert(Path.empty() && height >= Rows);
  Rows = height;
  Memory.resize(Columns * Rows);
  ++*Changes;
}
