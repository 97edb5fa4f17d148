#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/render/SpriteMotion.h"
#include "platform/resources/Asset.h"

class SpriteMesh;

/// A piece of a kit's scenery: a picture that may move, and parts in front of it that move on their own.
struct TerrainProp {
  struct Part {
    Asset<Sprite> Picture;
    Vec2 Position;
    float Angle = 0;
    Vec2 Scale{1, 1};
    Color Tint = kWhite;
    SpriteMotion Motion;

    static void Describe(Schema<Part>& schema);
  };

  Asset<Sprite> Picture;
  SpriteMotion Motion;
  std::vector<Part> Parts;

  static void Describe(Schema<TerrainProp>& schema);

  Rect Bounds() const;
  void AddTo(SpriteMesh& mesh, const Affine& place, Color shade = kWhite) const;
};
