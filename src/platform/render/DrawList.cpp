#include "platform/render/DrawList.h"

#include <limits>

namespace {

/// A quad looks for an earlier batch of its texture only while there are this few quads to pass under.
constexpr size_t kMostQuadsPassed = 96;

/// Grows into the bounds of whatever it is made to include. A coordinate that is not a number is left out.
constexpr float kFar = std::numeric_limits<float>::infinity();
constexpr Rect kNowhere{{kFar, kFar}, {-kFar, -kFar}};

/// Eight corners, and one more for each edge of the rectangle that cuts them.
constexpr size_t kMostPolygonCorners = 12;

/// Rounds half to even, as `lrint` does, but WebAssembly has an instruction for it.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::rint(channel * 255)); }

/// A vertex that still lacks its position and texel.
DrawList::Vertex Painted(const Paint& paint, bool solid) {
  const float alpha = Clamp01(paint.Tint.A);
  return {.Tint = {ToByte(Clamp01(paint.Tint.R) * alpha), ToByte(Clamp01(paint.Tint.G) * alpha),
                   ToByte(Clamp01(paint.Tint.B) * alpha), ToByte(paint.Additive ? 0 : alpha)},
          .Flash = ToByte(Clamp01(paint.Flash)),
          .Solid = ToByte(solid ? 1 : 0)};
}

/// Texels count downward, fractions upward.
Vec2 TexelAt(TexelRect texels, Vec2 fraction) {
  return {texels.X + texels.Width * fraction.X, texels.Y + texels.Height * (1 - fraction.Y)};
}

Vec2 TexelAt(const Sprite* sprite, Vec2 fraction) {
  return sprite ? TexelAt(sprite->Texels, sprite->Painted.FractionOf(fraction)) : Vec2{};
}

const Texture* TextureOf(const Sprite* sprite) { return sprite ? sprite->Atlas.get() : nullptr; }

std::string_view SpriteName(const Sprite* sprite) { return sprite ? std::string_view(sprite->Name) : ""; }

DrawList::Quad MakeQuad(const Affine& transform, const Rect& area, const Rect& texels, DrawList::Vertex vertex) {
  // Each corner is what `Point` and `At` give it, from the four products that they share.
  const Vec2 low = area.At({0, 0});
  const Vec2 high = area.At({1, 1});
  const Vec2 left = transform.AxisX * low.X;
  const Vec2 right = transform.AxisX * high.X;
  const Vec2 bottom = transform.AxisY * low.Y;
  const Vec2 top = transform.AxisY * high.Y;
  const Vec2 texelLow = texels.At({0, 0});
  const Vec2 texelHigh = texels.At({1, 1});
  const auto corner = [&](Vec2 across, Vec2 up, Vec2 texel) {
    vertex.Position = transform.Origin + (across + up);
    vertex.Texel = texel;
    return vertex;
  };
  return {corner(left, bottom, texelLow), corner(right, bottom, {texelHigh.X, texelLow.Y}),
          corner(right, top, texelHigh), corner(left, top, {texelLow.X, texelHigh.Y})};
}

Rect BoundsOf(const DrawList::Quad& quad) {
  Rect bounds{quad[0].Position, quad[0].Position};
  for (const DrawList::Vertex& vertex : quad) bounds = bounds.Including(vertex.Position);
  return bounds;
}

struct Polygon {
  std::array<Vec2, kMostPolygonCorners> Corners;
  size_t Count = 0;

  /// The part that lies on the side of a line to which its normal points.
  Polygon Cut(Vec2 point, Vec2 normal) const {
    Polygon kept;
    for (size_t i = 0; i < Count; ++i) {
      const Vec2 from = Corners[i];
      const Vec2 to = Corners[(i + 1) % Count];
      const float fromSide = Dot(from - point, normal);
      const float toSide = Dot(to - point, normal);
      if (fromSide >= 0) kept.Corners.at(kept.Count++) = from;
      if (fromSide * toSide < 0) kept.Corners.at(kept.Count++) = Lerp(from, to, fromSide / (fromSide - toSide));
    }
    return kept;
  }
};

}  // namespace

void DrawList::AddSprite(const Sprite* sprite, const Affine& transform, const Rect& area, const Paint& paint,
                         const Rect& part) {
  const Rect shown = sprite ? part.Intersection(sprite->Painted) : part;
  if (paint.Tint.A <= 0 || shown.Size().X <= 0 || shown.Size().Y <= 0) return;
  const Rect shownArea{area.At(part.FractionOf(shown.Min)), area.At(part.FractionOf(shown.Max))};
  const Rect texels{TexelAt(sprite, shown.Min), TexelAt(sprite, shown.Max)};
  Add(TextureOf(sprite), MakeQuad(transform, shownArea, texels, Painted(paint, !sprite)), SpriteName(sprite));
}

void DrawList::AddPolygon(const Sprite* sprite, const Affine& transform, const Rect& area, const Paint& paint,
                          std::span<const Vec2> corners) {
  if (paint.Tint.A <= 0) return;
  Polygon polygon;
  for (Vec2 corner : corners) polygon.Corners.at(polygon.Count++) = corner;
  const Rect painted = sprite ? sprite->Painted : kWholeSprite;
  polygon = polygon.Cut(painted.Min, {1, 0}).Cut(painted.Min, {0, 1});
  polygon = polygon.Cut(painted.Max, {-1, 0}).Cut(painted.Max, {0, -1});

  const auto corner = [&](size_t index) {
    const Vec2 fraction = polygon.Corners[std::min(index, polygon.Count - 1)];
    return Corner(sprite, transform.Point(area.At(fraction)), fraction, paint);
  };
  for (size_t i = 1; i + 1 < polygon.Count; i += 2) {
    AddQuad(sprite, {corner(0), corner(i), corner(i + 1), corner(i + 2)});
  }
}

void DrawList::AddTexels(const Texture& texture, TexelRect texels, const Affine& transform, const Rect& area,
                         const Paint& paint) {
  if (paint.Tint.A <= 0) return;
  Add(&texture, MakeQuad(transform, area, {TexelAt(texels, {0, 0}), TexelAt(texels, {1, 1})}, Painted(paint, false)),
      texture.File().empty() ? "text" : texture.File());
}

void DrawList::AddQuad(const Sprite* sprite, const Quad& quad) { Add(TextureOf(sprite), quad, SpriteName(sprite)); }

DrawList::Vertex DrawList::Corner(const Sprite* sprite, Vec2 position, Vec2 fraction, const Paint& paint) {
  Vertex vertex = Painted(paint, !sprite);
  vertex.Position = position;
  vertex.Texel = TexelAt(sprite, fraction);
  return vertex;
}

void DrawList::Clear() {
  Revised = NewRevision();
  Runs.clear();
  AllQuads.clear();
  AllBounds.clear();
  CurrentClip.reset();
}

std::string_view DrawList::NameOf(const Batch& batch) const {
  const auto number = static_cast<size_t>(&batch - Runs.data());
  return Named && number < Names.size() ? std::string_view(Names[number]) : "";
}

void DrawList::Add(const Texture* texture, const Quad& quad, std::string_view name) {
  Revised = NewRevision();
  const Rect bounds = BoundsOf(quad);
  const size_t number = BatchFor(texture, bounds);
  Batch& batch = Runs[number];
  if (texture && !batch.Source) {
    batch.Source = texture;
    if (Named) {
      if (Names.size() <= number) Names.resize(number + 1);
      Names[number] = name;
    }
  }
  batch.Bounds = batch.Bounds.Including(bounds);
  ++batch.Count;
  // Most join the last batch.
  if (number + 1 == Runs.size()) {
    AllQuads.push_back(quad);
    AllBounds.push_back(bounds);
    return;
  }
  // Those that it slips under are few, and move up by one.
  const auto place = static_cast<std::ptrdiff_t>(batch.First + batch.Count - 1);
  AllQuads.insert(AllQuads.begin() + place, quad);
  AllBounds.insert(AllBounds.begin() + place, bounds);
  for (size_t later = number + 1; later < Runs.size(); ++later) ++Runs[later].First;
}

size_t DrawList::BatchFor(const Texture* texture, const Rect& bounds) {
  // A quad may slip under later batches that it does not touch, so rows of icons and labels take two calls in all.
  size_t passed = 0;
  for (size_t i = Runs.size(); i-- > 0;) {
    const Batch& batch = Runs[i];
    if (batch.Clip == CurrentClip && (batch.Source == texture || !batch.Source || !texture)) return i;
    passed += batch.Count;
    if (passed > kMostQuadsPassed || Touches(batch, bounds)) break;
  }
  Runs.push_back({.Clip = CurrentClip, .First = AllQuads.size(), .Bounds = kNowhere});
  return Runs.size() - 1;
}

bool DrawList::Touches(const Batch& batch, const Rect& bounds) const {
  if (!batch.Bounds.Overlaps(bounds)) return false;
  const auto quads = std::span(AllBounds).subspan(batch.First, batch.Count);
  return std::any_of(quads.begin(), quads.end(), [&](const Rect& quad) { return quad.Overlaps(bounds); });
}
