#pragma once

#include "platform/widgets/Widget.h"

/// The way in which an image fills up. `Radial` goes clockwise from the top.
enum class FillMode { None, Right, Left, Up, Down, Radial };

/// A sprite stretched over its object's rectangle; one with a border keeps the size of its edges.
class UiImage : public Widget {
 public:
  /// With none, the rectangle is plain colour.
  Asset<::Sprite> Sprite;
  ::Color Color = kWhite;

  /// Fits the sprite inside the rectangle instead of stretching it.
  bool KeepAspect = false;
  bool Additive = false;
  FillMode Fill = FillMode::None;

  /// From 0 to 1.
  float FillAmount = 1;

  static void Describe(Schema<UiImage>& schema);

  std::optional<Rect> DrawnArea(const Placement& placement) override;

 private:
  void Draw(const Placement& placement, Surface& surface) override;

  Rect Fitted(const Rect& area) const;
};
