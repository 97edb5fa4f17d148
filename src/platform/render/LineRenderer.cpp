/*
 * Draws a line as separate quads, one stretch after another. `Draw` blends the points with their
 * earlier positions and measures the whole length, then gives `DrawStretch` the share of that
 * length at both ends of a stretch, so width and tint run on evenly across the joints.
 */
#include "platform/render/LineRenderer.h"

#include "platform/scene/Schema.h"

namespace {

/// A pictured line is never drawn thinner than this, but fainter instead, so that it does not break up.
constexpr float kFewestPicturedPixels = 3;

}  // namespace

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
  DescribeDrawing(schema)
      .Field("Points", &LineRenderer::Points)
      .Field("StartWidth", &LineRenderer::StartWidth)
      .Field("EndWidth", &LineRenderer::EndWidth)
      .Field("Tint", &LineRenderer::Tint)
      .Field("EndTint", &LineRenderer::EndTint)
      .Field("Picture", &LineRenderer::Picture);
}

void LineRenderer::Draw(DrawList& list, const WorldView& view) const {
  const std::vector<Vec2>* before = DrawnPoints.Before(Points, Self().IsSnapped());
  // Points are paired by index, so once their number has changed the line is drawn where it is
  // now, without blending.
  if (before && before->size() != Points.size()) before = nullptr;
  const float shown = Clock::Current().Shown;
  const auto point = [&](size_t i) { return before ? Lerp((*before)[i], Points[i], shown) : Points[i]; };

  float length = 0;
  for (size_t i = 1; i < Points.size(); ++i) length += Distance(point(i - 1), point(i));

  float along = 0;
  for (size_t i = 1; i < Points.size(); ++i) {
    const float stretch = Distance(point(i - 1), point(i));
    // A stretch without length has no direction. Skipping it also avoids dividing by a total
    // length of zero.
    if (stretch == 0) continue;
    DrawStretch(list, {point(i - 1), along / length}, {point(i), (along + stretch) / length}, view.PixelSize);
    along += stretch;
  }
}

void LineRenderer::DrawStretch(DrawList& list, Station from, Station to, float pixelSize) const {
  const Vec2 forward = (to.Point - from.Point).Normalized();
  const Vec2 left{-forward.Y, forward.X};
  const Rect painted = Picture ? Picture->Painted : kWholeSprite;
  const float leastWidth = pixelSize * (Picture ? kFewestPicturedPixels : 1);

  /// A line along the stretch: `Across` runs from 0 at its right edge to 1 at its left, and `Pixels` lead on from
  /// there.
  struct Rail {
    float Across;
    float Pixels;
    float Alpha;
  };
  const auto corner = [&](Station station, Rail rail) {
    const float width = Lerp(StartWidth, EndWidth.value_or(StartWidth), station.Along);
    const float offset = (rail.Across - 0.5f) * std::max(width, leastWidth) + rail.Pixels * pixelSize;
    Color tint = Lerp(Tint, EndTint.value_or(Tint), station.Along);
    tint.A = Clamp01(tint.A) * rail.Alpha * Clamp01(width / leastWidth);
    const Vec2 fraction{Lerp(painted.Min.X, painted.Max.X, station.Along), rail.Across};
    return DrawList::Corner(Picture.get(), station.Point + left * offset, fraction, Painted(tint));
  };
  const auto strip = [&](Rail a, Rail b) {
    list.AddQuad(Picture.get(), {corner(from, a), corner(to, a), corner(to, b), corner(from, b)});
  };

  // The rails stop at the painted edges because a corner's fraction must lie in the painted part.
  if (Picture) return strip({painted.Min.Y, 0, 1}, {painted.Max.Y, 0, 1});
  // Neighbouring rails make three strips: alpha rises over the pixel centred on the right edge,
  // stays full, and falls over the one centred on the left. At a width of one pixel the middle
  // strip shrinks to nothing.
  constexpr std::array<Rail, 4> kSoftEdged{{{0, -0.5f, 0}, {0, 0.5f, 1}, {1, -0.5f, 1}, {1, 0.5f, 0}}};
  for (size_t i = 1; i < kSoftEdged.size(); ++i) strip(kSoftEdged[i - 1], kSoftEdged[i]);
}
