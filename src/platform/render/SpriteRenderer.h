#pragma once

#include "platform/render/Drawable.h"

/// Draws a sprite at its object, and tells the object's components when it comes into the camera's view or leaves it.
class SpriteRenderer : public Drawable {
 public:
  /// With none, nothing is drawn, and the object is in view while its origin is.
  Asset<Sprite> Picture;
  Color Tint = kWhite;

  /// Mirrors the picture about its pivot.
  bool FlipX = false;

  static void Describe(Schema<SpriteRenderer>& schema);

  bool MayShowIn(const Rect& area) const override;
  void Draw(DrawList& list, const WorldView& view) const override;

 private:
  void OnDisable() override;
  bool VisibilityChanges(const Rect& area) const override { return Visible != MayShowIn(area); }
  void ReportVisibility(const Rect& area) override;

  Affine Mirrored(Affine transform) const;

  /// What the object was last told. Nothing when it was switched off in view, and must be told afresh.
  std::optional<bool> Visible = false;
};
