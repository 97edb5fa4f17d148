/*
 * Declares what content may set on a prop and adds the prop to a mesh. The main picture is no
 * field of the schema, as the kit's reader sets it first.
 */
#include "world/map/TerrainProp.h"

#include "platform/render/SpriteMesh.h"
#include "platform/scene/Schema.h"

void TerrainProp::Part::Describe(Schema<Part>& schema) {
  schema.Field("Picture", &Part::Picture)
      .Field("Position", &Part::Position)
      .Field("Angle", &Part::Angle)
      .Field("Scale", &Part::Scale)
      .Field("Tint", &Part::Tint)
      .Include(&Part::Motion)
      .Check([](const Part& part) {
        if (!part.Picture) throw ContentError("a part needs a picture");
      });
}

void TerrainProp::Describe(Schema<TerrainProp>& schema) {
  schema.Field("Parts", &TerrainProp::Parts).Include(&TerrainProp::Motion);
}

// Parts are not counted, so one that sticks out does not widen the room a prop asks for.
Rect TerrainProp::Bounds() const { return Picture->Bounds(); }

void TerrainProp::AddTo(SpriteMesh& mesh, const Affine& place, Color shade) const {
  mesh.Add(Picture, place, shade, Motion);
  for (const Part& part : Parts) {
    // The part's place is relative to the prop, so a mirrored prop mirrors its parts: one at 0.5
    // lands at -0.5.
    mesh.Add(part.Picture, place * Affine::From(part.Position, part.Angle, part.Scale), part.Tint * shade, part.Motion);
  }
}
