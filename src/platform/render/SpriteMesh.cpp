#include "platform/render/SpriteMesh.h"

#include "platform/scene/Schema.h"

void SpriteMesh::Describe(Schema<SpriteMesh>& schema) { DescribeDrawing(schema); }

void SpriteMesh::Add(const Asset<Sprite>& picture, const Affine& place, Color tint) {
  const Rect area = picture->Bounds();
  Pieces.push_back({.Bounds = place.Bounds(area), .Picture = picture, .Place = place, .Area = area, .Tint = tint});
}

void SpriteMesh::Add(const Asset<Sprite>& picture, const Rect& area, Color tint, const Rect& part) {
  Pieces.push_back({.Bounds = Affine{}.Bounds(area), .Picture = picture, .Area = area, .Part = part, .Tint = tint});
}

void SpriteMesh::Draw(DrawList& list, const WorldView& view) const {
  const Affine transform = Self().DrawnTransform();
  const Rect seen = transform.Inverse().Bounds(view.Area);
  for (const Piece& piece : Pieces) {
    if (!piece.Bounds.Overlaps(seen)) continue;
    list.AddSprite(piece.Picture.get(), transform * piece.Place, piece.Area, Painted(piece.Tint), piece.Part);
  }
}
