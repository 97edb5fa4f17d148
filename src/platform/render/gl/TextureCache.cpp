#include "platform/render/gl/TextureCache.h"

#include <algorithm>

#include "platform/render/gl/PictureFile.h"

namespace {

/// Room for all that an area shows, and little enough for a phone.
constexpr size_t kBudgetBytes = 150'000'000;

/// As many as the padding in the atlases keeps apart.
constexpr int kAtlasMipmaps = 2;

/// Returns how many bytes the copy takes.
size_t Upload(const Texture& texture) {
  const bool baked = !texture.File().empty();
  if (baked) {
    PictureFile::Upload(texture.File());
  } else {
    SetPixels(texture.Width(), texture.Height(), texture.Pixels().data());
  }

  const Texture::Wrap wrap = texture.Wrapping();
  const bool isAtlas = baked && wrap == Texture::Wrap::None;
  SetSampling(isAtlas ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
              wrap == Texture::Wrap::None ? GL_CLAMP_TO_EDGE : GL_REPEAT,
              wrap == Texture::Wrap::XY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  const size_t bytes = sizeof(Pixel) * texture.Width() * texture.Height();
  if (!isAtlas) return bytes;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kAtlasMipmaps);
  glGenerateMipmap(GL_TEXTURE_2D);
  return bytes + bytes / 3;
}

}  // namespace

bool TextureCache::Prepare(const Texture* texture) const {
  if (!texture || texture->File().empty() || Copies.contains(texture->Revision())) return true;
  return PictureFile::Prepare(texture->File());
}

void TextureCache::Bind(int unit, const Texture* texture) {
  const Texture& source = texture ? *texture : Blank;
  Copy& copy = Copies[source.Revision()];
  BindTexture(unit, copy.Name);
  copy.IdleFrames = 0;
  if (copy.Revision != *source.Revision()) copy.Bytes = Upload(source);
  copy.Revision = *source.Revision();
}

void TextureCache::EndFrame() {
  std::erase_if(Copies, [](const auto& entry) { return entry.first.expired(); });

  size_t bytes = 0;
  for (const auto& [texture, copy] : Copies) bytes += copy.Bytes;
  const auto lessIdle = [](const auto& a, const auto& b) { return a.second.IdleFrames < b.second.IdleFrames; };
  while (bytes > kBudgetBytes) {
    const auto idlest = std::max_element(Copies.begin(), Copies.end(), lessIdle);
    if (idlest->second.IdleFrames == 0) break;
    bytes -= idlest->second.Bytes;
    Copies.erase(idlest);
  }
  for (auto& [texture, copy] : Copies) ++copy.IdleFrames;
}
