/*
 * Draws a sprite or a plain rectangle, whole or filled in part. `Draw` fits the area, then passes
 * a `Stamp` the fill: `Sweep` cuts a radial one into polygons, and `Slice` draws the others as up
 * to nine sprites. Both work in fractions of the area.
 */
#include "platform/widgets/UiImage.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Schema.h"

namespace {

/// The four cuts through a nine-sliced picture, along the diagonal from its lower left.
using Cuts = std::array<Vec2, 4>;

Rect FitInside(const Rect& area, Vec2 size) {
  // The tighter side decides: a sprite of 20 by 20 in an area of 100 by 50 grows by 2.5 to 50 by
  // 50.
  return Rect::Around(area.Centre(), size * std::min(area.Size().X / size.X, area.Size().Y / size.Y));
}

Rect FilledPart(FillMode mode, float amount) {
  switch (mode) {
    case FillMode::Right:
      return {{0, 0}, {amount, 1}};
    case FillMode::Left:
      return {{1 - amount, 0}, {1, 1}};
    case FillMode::Up:
      return {{0, 0}, {1, amount}};
    case FillMode::Down:
      return {{0, 1 - amount}, {1, 1}};
    default:
      // Without a fill mode the amount has no effect.
      return kWholeSprite;
  }
}

/// One drawing of an image.
struct Stamp {
  DrawList& List;
  const Sprite* Picture;
  Affine Transform;
  Rect Area;
  Paint Ink;

  /// A quarter at a time, since each piece must be convex.
  void Sweep(float amount) const {
    constexpr Vec2 kMiddle{0.5f, 0.5f};
    const auto edge = [&](float degrees) {
      const Vec2 ray = Heading(-degrees);
      // Dividing by the longer component puts the point on the border of the unit square.
      return kMiddle + ray * (0.5f / std::max(std::abs(ray.X), std::abs(ray.Y)));
    };
    const float end = amount * 360;
    for (float from = 0; from < end; from += 90) {
      // At 0.3 the end is 108 degrees: one piece spans 0 to 90, the next 90 to 108 with its last
      // corner repeated. The point halfway through a full quarter is the corner of the square,
      // which a straight edge would cut off.
      const std::array corners{kMiddle, edge(from), edge(std::min(from + 45, end)), edge(std::min(from + 90, end))};
      List.AddPolygon(Picture, Transform, Area, Ink, corners);
    }
  }

  /// Draws what lies within `shown`, in fractions of the area.
  void Slice(const Rect& shown) const {
    // Without a sprite there are no edges, so the outer cells are empty and the middle one is the
    // whole area.
    const Sprite::Margins border = Picture ? Picture->Border : Sprite::Margins{};
    const Vec2 size = Picture ? Picture->Size : Vec2{1, 1};
    const Vec2 low{border.Left, border.Bottom};
    const Vec2 high{border.Right, border.Top};

    // Edges that would not fit shrink together, so that corners keep their shape.
    const auto room = [](float length, float edges) { return edges > length ? length / edges : 1; };
    // Edges of 40 and 40 in a width of 60 shrink by 0.75 to 30 each, and so do those of the other
    // direction.
    const float fit = std::min(room(Area.Size().X, low.X + high.X), room(Area.Size().Y, low.Y + high.Y));
    const Cuts places{Area.Min, Area.Min + low * fit, Area.Max - high * fit, Area.Max};
    const Rect whole{{}, size};
    // The cuts in the picture do not shrink, so a whole edge is still shown, only smaller.
    const Cuts sources{Vec2{0, 0}, whole.FractionOf(low), whole.FractionOf(size - high), Vec2{1, 1}};

    for (size_t y = 0; y < 3; ++y) {
      for (size_t x = 0; x < 3; ++x) {
        const auto cell = [&](const Cuts& cuts) {
          return Rect{{cuts[x].X, cuts[y].Y}, {cuts[x + 1].X, cuts[y + 1].Y}};
        };
        const Rect place = cell(places);
        const Rect kept = place.Intersection({Area.At(shown.Min), Area.At(shown.Max)});
        // Also leaves out cells without a size, by which `FractionOf` could not divide.
        if (kept.Size().X <= 0 || kept.Size().Y <= 0) continue;
        const Rect source = cell(sources);
        // The picture is cut by the same share as its place, so a partial fill uncovers it rather
        // than squeezing it.
        const Rect part{source.At(place.FractionOf(kept.Min)), source.At(place.FractionOf(kept.Max))};
        List.AddSprite(Picture, Transform, kept, Ink, part);
      }
    }
  }
};

}  // namespace

void UiImage::Describe(Schema<UiImage>& schema) {
  schema.Field("Sprite", &UiImage::Sprite)
      .Field("Color", &UiImage::Color)
      .Field("KeepAspect", &UiImage::KeepAspect)
      .Field("Additive", &UiImage::Additive)
      .Field("Fill", &UiImage::Fill)
      .Field("FillAmount", &UiImage::FillAmount);
}

Rect UiImage::Fitted(const Rect& area) const { return KeepAspect && Sprite ? FitInside(area, Sprite->Size) : area; }

std::optional<Rect> UiImage::DrawnArea(const Placement& placement) {
  if (Color.A <= 0) return std::nullopt;
  // The whole area counts, however little of it is filled.
  return Fitted(placement.Area);
}

void UiImage::Draw(const Placement& placement, Surface& surface) {
  if (Color.A <= 0) return;
  const Rect area = Fitted(placement.Area);
  const Stamp stamp{surface.List, Sprite.get(), placement.Transform, area, {Color * placement.Tint, Additive}};
  if (Fill == FillMode::Radial) {
    stamp.Sweep(Clamp01(FillAmount));
  } else {
    stamp.Slice(FilledPart(Fill, Clamp01(FillAmount)));
  }
}
