#include "platform/render/gl/TextureCache.h"

#include <algorithm>

#include "platform/render/gl/PictureFile.h"

namespace {

/// Room for all that an area shows, and little enough for a phone.
constexpr size_t kBudgetBytes = 150'000'000;

/// What comes into view in the middle of a fight is on atlases this small. Larger ones first show at a floor's start
/// or in a window, where a moment's wait does no harm.
constexpr size_t kMostBytesKeptReady = 4'500'000;

/// As many as the padding in the atlases keeps apart.
constexpr int kAtlasMipmaps = 2;

bool IsAtlas(const Texture& texture) { return !texture.File().empty() && texture.Wrapping() == Texture::Wrap::None; }

size_t BytesOfCopy(const Texture& texture) {
  const size_t bytes = sizeof(Pixel) * texture.Width() * texture.Height();
  return IsAtlas(texture) ? bytes + bytes / 3 : bytes;
}

void Upload(const Texture& texture) {
  // First, so that the driver makes room for the mipmaps at once and does not move the picture to add them.
  const Texture::Wrap wrap = texture.Wrapping();
  SetSampling(IsAtlas(texture) ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
              wrap == Texture::Wrap::None ? GL_CLAMP_TO_EDGE : GL_REPEAT,
              wrap == Texture::Wrap::XY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, IsAtlas(texture) ? kAtlasMipmaps : 0);

  if (texture.File().empty()) return SetPixels(texture.Width(), texture.Height(), texture.Pixels().data());
  PictureFile::Upload(texture);
  if (IsAtlas(texture)) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

bool TextureCache::Prepare(const Texture* texture) {
  return !texture || texture->File().empty() || Renew(*texture) || PictureFile::Prepare(*texture);
}

void TextureCache::Bind(int unit, const Texture* texture) {
  const Texture& source = texture ? *texture : Blank;
  Copy& copy = Copies[source.Revision()];
  copy.IdleFrames = 0;
  BindTexture(unit, copy.Name);
  if (copy.Revision == *source.Revision()) return;
  copy.Revision = *source.Revision();
  copy.Bytes = BytesOfCopy(source);
  KeepToBudget();
  Upload(source);
}

bool TextureCache::KeepReady(std::span<const Texture* const> held, std::span<const Texture* const> expected) {
  const Texture* lacking = nullptr;
  const auto keep = [&](const Texture* texture) {
    if (!Renew(*texture) && !lacking) lacking = texture;
  };
  for (const Texture* texture : expected) keep(texture);
  for (const Texture* texture : held) {
    // Between floors nothing is fought, and the small atlases may give up their room.
    const bool small = IsAtlas(*texture) && !texture->IsApart() && BytesOfCopy(*texture) <= kMostBytesKeptReady;
    if (expected.empty() && small) keep(texture);
  }
  if (!lacking || !PictureFile::Prepare(*lacking)) return false;
  Bind(0, lacking);
  return true;
}

bool TextureCache::Renew(const Texture& texture) {
  const auto found = Copies.find(texture.Revision());
  if (found != Copies.end()) found->second.IdleFrames = 0;
  return found != Copies.end();
}

size_t TextureCache::BytesUsed() const {
  size_t bytes = 0;
  for (const auto& [texture, copy] : Copies) bytes += copy.Bytes;
  return bytes;
}

void TextureCache::KeepToBudget() {
  const auto lessIdle = [](const auto& a, const auto& b) { return a.second.IdleFrames < b.second.IdleFrames; };
  while (BytesUsed() > kBudgetBytes) {
    const auto idlest = std::max_element(Copies.begin(), Copies.end(), lessIdle);
    if (idlest->second.IdleFrames == 0) return;
    Copies.erase(idlest);
  }
}

void TextureCache::EndFrame() {
  std::erase_if(Copies, [](const auto& entry) { return entry.first.expired(); });
  for (auto& [texture, copy] : Copies) ++copy.IdleFrames;
}
