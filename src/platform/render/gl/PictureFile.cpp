#include "platform/render/gl/PictureFile.h"

#include <lz4frame.h>

#include "platform/render/gl/Gl.h"
#include "platform/resources/Resources.h"

namespace {

/// A picture goes to the driver in bands that stay in the processor's cache, and is never in memory twice.
constexpr int kRowsInBand = 32;

/// Reads an LZ4 file of the baked content from its start.
class Unpacker {
 public:
  explicit Unpacker(const std::string& file) : File(file), Packed(Resources::ReadFile(file).value_or("")) {
    if (LZ4F_isError(LZ4F_createDecompressionContext(&Context, LZ4F_VERSION))) throw std::bad_alloc();
  }
  ~Unpacker() { LZ4F_freeDecompressionContext(Context); }

  void Fill(std::span<Pixel> pixels) {
    size_t written = pixels.size_bytes();
    size_t read = Packed.size() - Place;
    const size_t result = LZ4F_decompress(Context, pixels.data(), &written, Packed.data() + Place, &read, nullptr);
    if (LZ4F_isError(result) || written != pixels.size_bytes()) throw ContentError(File + " is missing or damaged");
    Place += read;
  }

 private:
  std::string File;
  std::string Packed;
  size_t Place = 0;
  LZ4F_dctx* Context = nullptr;
};

}  // namespace

bool PictureFile::Prepare(const Texture&) { return true; }

void PictureFile::Upload(const Texture& texture) {
  const int width = texture.Width();
  Unpacker source(texture.File());
  std::vector<Pixel> band(width * kRowsInBand);
  // A driver frees a deleted texture only when it is through with the work that used it.
  glFinish();
  SetPixels(width, texture.Height(), nullptr);
  for (int top = 0; top < texture.Height(); top += kRowsInBand) {
    const int rows = std::min(kRowsInBand, texture.Height() - top);
    source.Fill(std::span(band).first(width * rows));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
  }
}
