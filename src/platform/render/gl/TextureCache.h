#pragma once

#include <map>

#include "platform/render/Texture.h"
#include "platform/render/gl/Gl.h"

/// The GL copies of textures: made at first use, and dropped with the texture or, longest unused first, for room.
class TextureCache {
 public:
  /// Whether a texture can be bound now. If not, its file has been asked for.
  bool Prepare(const Texture* texture) const;

  /// Null binds a transparent texture.
  void Bind(int unit, const Texture* texture);

  void EndFrame();

 private:
  struct Copy {
    GlTexture Name;
    int Revision = -1;
    int IdleFrames = 0;
    size_t Bytes = 0;
  };

  Texture Blank{1, 1};
  std::map<std::weak_ptr<int>, Copy, std::owner_less<>> Copies;
};
