/*
 * Stores each sprite with its bounds in the object's plane when it is added, so that `Draw` can
 * skip those out of view before working out their motion.
 */
#include "platform/render/SpriteMesh.h"

#include "platform/scene/Schema.h"

void SpriteMesh::Describe(Schema<SpriteMesh>& schema) { DescribeDrawing(schema); }

void SpriteMesh::Add(const Asset<Sprite>& picture, const Affine& place, Color tint, const SpriteMotion& motion) {
  const Rect area = picture->Bounds();
  // The furthest that any corner can get from the pivot as the piece turns. A 3 by 4 area centred
  // 2 from its pivot reaches 2 + 2.5 = 4.5, so its bounds are a 9 by 9 square.
  const float reach = area.Centre().Length() + area.Size().Length() / 2;
  const Rect swept = motion.IsStill() ? area : Rect::Around({}, Vec2{reach, reach} * 2);
  Pieces.push_back({.Bounds = place.Bounds(swept),
                    .Picture = picture,
                    .Place = place,
                    .Area = area,
                    .Tint = tint,
                    .Motion = motion});
}

void SpriteMesh::Add(const Asset<Sprite>& picture, const Rect& area, Color tint, const Rect& part) {
  Pieces.push_back({.Bounds = Affine{}.Bounds(area), .Picture = picture, .Area = area, .Part = part, .Tint = tint});
}

void SpriteMesh::Draw(DrawList& list, const WorldView& view) const {
  const Affine transform = Self().DrawnTransform();
  // Brings the view into the object's plane once, instead of every piece into the world.
  const Rect seen = transform.Inverse().Bounds(view.Area);
  for (const Piece& piece : Pieces) {
    if (!piece.Bounds.Overlaps(seen)) continue;
    const SpriteMotion::Pose pose = piece.Motion.At(Clock::Current().ShownNow(), piece.Place.Origin);
    const Color tint = piece.Tint.WithAlpha(piece.Tint.A * pose.Opacity);
    list.AddSprite(piece.Picture.get(), transform * piece.Place * pose.Turn, piece.Area, Painted(tint), piece.Part);
  }
}
