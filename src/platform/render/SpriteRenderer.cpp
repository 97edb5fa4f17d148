/*
 * Draws one sprite, and remembers in `Visible` what its object was last told, so that only changes
 * are reported.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/scene/Schema.h"

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  DescribeDrawing(schema)
      .Field("Picture", &SpriteRenderer::Picture)
      .Field("Tint", &SpriteRenderer::Tint)
      .Field("FlipX", &SpriteRenderer::FlipX);
}

bool SpriteRenderer::MayShowIn(const Rect& area) const {
  const Affine& transform = Self().Transform();
  return area.Contains(transform.Origin) || (Picture && Mirrored(transform).Bounds(Picture->Bounds()).Overlaps(area));
}

void SpriteRenderer::Draw(DrawList& list, const WorldView&) const {
  if (Picture) list.AddSprite(Picture.get(), Mirrored(Self().DrawnTransform()), Picture->Bounds(), Painted(Tint));
}

void SpriteRenderer::OnDisable() {
  Drawable::OnDisable();
  // An empty `Visible` does not equal false, so only an object last told that it is out of view
  // stops here.
  if (Visible == false) return;
  // An object that goes, or is switched off as a whole, has not left the view and is told nothing.
  Visible.reset();
  // Still active means that only this component was switched off, so the object is told that it
  // left the view.
  if (!Self().IsActive()) return;
  Visible = false;
  Self().ReportVisible(false);
}

void SpriteRenderer::ReportVisibility(const Rect& area) {
  Visible = MayShowIn(area);
  Self().ReportVisible(*Visible);
}

Affine SpriteRenderer::Mirrored(Affine transform) const {
  // The origin stays put, so the picture flips about its pivot, and `MayShowIn` tests the same
  // mirrored shape that is drawn.
  if (FlipX) transform.AxisX = -transform.AxisX;
  return transform;
}
