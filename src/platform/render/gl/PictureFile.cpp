#include "platform/render/gl/PictureFile.h"

#include <lz4.h>

#include "platform/render/gl/Gl.h"
#include "platform/resources/Resources.h"

bool PictureFile::Prepare(const Texture&) { return true; }

void PictureFile::Upload(const Texture& texture) {
  const std::string packed = Resources::ReadFile(texture.File()).value_or("");
  const int size = texture.Width() * texture.Height() * static_cast<int>(sizeof(Pixel));
  const auto texels = std::make_unique_for_overwrite<char[]>(size);
  if (LZ4_decompress_safe(packed.data(), texels.get(), static_cast<int>(packed.size()), size) != size) {
    throw ContentError(texture.File() + " is missing or damaged");
  }
  SetPixels(texture.Width(), texture.Height(), texels.get());
}
