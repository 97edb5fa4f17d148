#pragma once

#include <map>

#include "platform/render/Texture.h"
#include "platform/render/gl/Gl.h"

/// The GL copies of textures: made by their first use, and dropped with the texture or, longest unused first, for room.
class TextureCache {
 public:
  /// Whether a texture can be bound, and still can at the end of this frame. If not, its file has been asked for.
  bool Prepare(const Texture* texture);

  /// Null binds a transparent texture.
  void Bind(int unit, const Texture* texture);

  /// Keeps the copies of all `expected` or, with none, of the small atlases among `held`, seen or not, and makes one
  /// that lacks. False if it made none.
  bool KeepReady(std::span<const Texture* const> held, std::span<const Texture* const> expected);

  void EndFrame();

 private:
  struct Copy {
    GlTexture Name;
    int Revision = -1;
    int IdleFrames = 0;
    size_t Bytes = 0;
  };

  /// Counts a copy as used in this frame. False if there is none.
  bool Renew(const Texture& texture);
  size_t BytesUsed() const;

  /// Spares the copies that this frame uses.
  void KeepToBudget();

  Texture Blank{1, 1};
  std::map<std::weak_ptr<int>, Copy, std::owner_less<>> Copies;
};
