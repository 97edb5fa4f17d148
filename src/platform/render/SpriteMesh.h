#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/SpriteMotion.h"

/// Many sprites that stay where code has put them, such as terrain. They are drawn in the order of adding, and only
/// while in view. Places are in the object's own plane.
class SpriteMesh : public Drawable {
 public:
  static void Describe(Schema<SpriteMesh>& schema);

  /// A sprite at its own size, with its pivot at the origin of `place`.
  void Add(const Asset<Sprite>& picture, const Affine& place, Color tint = kWhite, const SpriteMotion& motion = {});

  /// `part` of a sprite (in fractions, from its lower left), stretched over a rectangle. Null is plain white.
  void Add(const Asset<Sprite>& picture, const Rect& area, Color tint = kWhite, const Rect& part = kWholeSprite);

  void Draw(DrawList& list, const WorldView& view) const override;

 private:
  struct Piece {
    Rect Bounds;
    Asset<Sprite> Picture;
    Affine Place;
    Rect Area;
    Rect Part = kWholeSprite;
    Color Tint = kWhite;
    SpriteMotion Motion;
  };

  std::vector<Piece> Pieces;
};
