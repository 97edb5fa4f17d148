#include "platform/render/gl/TextureCache.h"

#include "platform/render/gl/PictureFile.h"

namespace {

/// Three minutes: an area's art is let go once the next area is well under way.
constexpr int kMostIdleFrames = 3 * 60 * 60;

/// As many as the padding in the atlases keeps apart.
constexpr int kAtlasMipmaps = 2;

void Upload(const Texture& texture) {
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
  if (isAtlas) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kAtlasMipmaps);
    glGenerateMipmap(GL_TEXTURE_2D);
  }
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
  if (copy.Revision != *source.Revision()) Upload(source);
  copy.Revision = *source.Revision();
}

void TextureCache::EndFrame() {
  for (auto& [texture, copy] : Copies) ++copy.IdleFrames;
  std::erase_if(Copies,
                [](const auto& entry) { return entry.first.expired() || entry.second.IdleFrames > kMostIdleFrames; });
}
