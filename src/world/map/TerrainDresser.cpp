/*
 * Finds the straight edges of a grid's ground, lays a kit's strips along them over a repeating
 * fill, and adds props and keels. Most drawing starts from `FacesToward`, which turns cells into
 * faces. Burying and scattering draw from the same dice, seeded with the number of air cells, so
 * changing their order or their number of draws changes the look of existing maps. The grid and
 * the kit are held by reference and must outlive the dresser.
 */
#include "world/map/TerrainDresser.h"

#include <algorithm>

#include "platform/physics/BlockGrid.h"
#include "platform/render/SpriteMesh.h"

namespace {

/// Props are a little darker than they are painted, so that they sit behind what matters.
constexpr Color kSceneryShade{0.85f, 0.85f, 0.85f, 1};

/// Tries, of which most find no room.
constexpr float kBurialsPerSquareUnit = 4;

// Units.
constexpr float kBurialMargin = 0.14f;
constexpr float kLeastPropGap = 0.05f;
constexpr float kMostPropGap = 0.7f;
constexpr float kObjectHalfWidth = 0.2f;
constexpr float kWidestKeel = 2.6f;
constexpr float kFoundationDepth = 0.24f;

/// The part of a prop's picture that lies in the ground, and the air that it wants beyond its tip.
constexpr float kPropRoot = 0.02f;
constexpr float kPropHeadroom = 0.3f;

/// How a picture is laid along one axis: once over its own bounds, or again and again over a stretch.
struct Span {
  float From = 0;
  float To = 0;
  bool Repeats = false;
};

/// Calls `piece(from, to, fractionFrom, fractionTo)`. Repeats begin at whole units, so that neighbours join up.
void Cut(const Span& span, const auto& piece) {
  if (!span.Repeats) return piece(span.From, span.To, 0.0f, 1.0f);
  // A stretch from 0.5 to 2 gives two pieces: 0.5 to 1 with the picture's second half, then 1 to 2
  // with all of it.
  for (float tile = std::floor(span.From); tile < span.To; ++tile) {
    const float from = std::max(span.From, tile);
    const float to = std::min(span.To, tile + 1);
    piece(from, to, from - tile, to - tile);
  }
}

void Lay(SpriteMesh& mesh, const Asset<Sprite>& picture, const Span& across, const Span& upward) {
  Cut(upward, [&](float bottom, float top, float partBottom, float partTop) {
    Cut(across, [&](float left, float right, float partLeft, float partRight) {
      mesh.Add(picture, Rect{{left, bottom}, {right, top}}, kWhite, {{partLeft, partBottom}, {partRight, partTop}});
    });
  });
}

void LayLevel(SpriteMesh& mesh, const Asset<Sprite>& strip, Vec2 from, Vec2 to) {
  const Rect bounds = strip->Bounds();
  // The bounds are relative to the pivot, so the strip may reach to both sides of the face: bounds
  // from -0.1 to 0.2 on a face at 3 cover 2.9 to 3.2.
  Lay(mesh, strip, {from.X, to.X, true}, {from.Y + bounds.Min.Y, from.Y + bounds.Max.Y});
}

/// A `mirror` of -1 turns the strip to face right.
void LayUpright(SpriteMesh& mesh, const Asset<Sprite>& strip, Vec2 from, Vec2 to, float mirror) {
  const Rect bounds = strip->Bounds();
  // With a mirror of -1 the ends change places, which flips the picture: bounds from -0.3 to 0.1
  // at 2 run from 2.3 back to 1.9.
  Lay(mesh, strip, {from.X + bounds.Min.X * mirror, from.X + bounds.Max.X * mirror}, {from.Y, to.Y, true});
}

Affine Placed(Vec2 position, Vec2 scale) { return Affine::From(position, 0, scale); }

}  // namespace

TerrainDresser::TerrainDresser(const MapGrid& grid, const TerrainKit& kit)
    : Grid(grid), Kit(kit), Chance(grid.Areas(MapGrid::Cell::Air).size()) {}

std::vector<TerrainDresser::Face> TerrainDresser::FacesToward(int dx, int dy) const {
  const auto isFace = [&](int x, int y) {
    // The grid also answers for places outside itself, so without this test a run could go on past
    // the edge without end.
    const bool inside = x >= 0 && y >= 0 && x < Grid.Width() && y < Grid.Height();
    return inside && Grid.IsGround(x, y) && !Grid.IsGround(x + dx, y + dy);
  };
  const int stepX = std::abs(dy);
  const int stepY = std::abs(dx);
  // Faces toward the right or the top lie on the far edge of their cell, hence one column or row
  // further.
  const auto onFace = [&](int x, int y) { return Grid.OuterCorner(x + std::max(dx, 0), y + std::max(dy, 0)); };

  std::vector<Face> faces;
  for (int y = 0; y < Grid.Height(); ++y) {
    for (int x = 0; x < Grid.Width(); ++x) {
      // A run starts only where the cell before it is no face, so each run is found once. Floor
      // cells 2 to 4 of a row give one face, from the left edge of column 2 to the left edge of
      // column 5.
      if (!isFace(x, y) || isFace(x - stepX, y - stepY)) continue;
      int endX = x;
      int endY = y;
      for (; isFace(endX, endY); endX += stepX) endY += stepY;
      faces.push_back(
          {onFace(x, y), onFace(endX, endY), !Grid.IsGround(x - stepX, y - stepY), !Grid.IsGround(endX, endY)});
    }
  }
  return faces;
}

std::optional<Rect> TerrainDresser::FoundationBand() const {
  if (!Kit.Foundation.Picture) return {};
  const float top = Grid.Corner(0, 1).Y - kFoundationDepth;
  const Rect band{{Grid.OuterCorner(0, 0).X, top - Kit.Foundation.Bounds().Size().Y},
                  {Grid.OuterCorner(Grid.Width(), 0).X, top}};
  // The whole picture must fit above the outer lower edge. With the lowest row's top at 0.5, the
  // band starts at 0.26, and a picture 1 unit high needs ground below -0.74.
  return band.Min.Y > Grid.OuterCorner(0, 0).Y ? std::optional(band) : std::nullopt;
}

/// The fill leaves out the foundation's band, so that no pixel there is painted twice.
void TerrainDresser::FillGround(SpriteMesh& mesh) const {
  const std::optional<Rect> band = FoundationBand();
  for (const Rect& block : BlockGrid(Grid.Areas(MapGrid::Cell::Ground)).MergedBlocks()) {
    const Span across{block.Min.X, block.Max.X, true};
    // A block that meets the band is filled in two parts, below it and above it.
    const bool isCut = band && band->Overlaps(block);
    Lay(mesh, Kit.Fill, across, {block.Min.Y, isCut ? band->Min.Y : block.Max.Y, true});
    if (isCut) Lay(mesh, Kit.Fill, across, {band->Max.Y, block.Max.Y, true});
  }
  if (!band) return;

  const float width = Kit.Foundation.Bounds().Size().X;
  // Bays begin at multiples of their width, so the first may start left of the band: with a width
  // of 2 and a band from -5, it starts at -6.
  for (float left = std::floor(band->Min.X / width) * width; left < band->Max.X; left += width) {
    Kit.Foundation.AddTo(mesh, Placed({left, band->Max.Y}, {1, 1}));
  }
}

void TerrainDresser::DressGround(SpriteMesh& mesh) const {
  FillGround(mesh);
  for (const Face& face : FacesToward(0, -1)) LayLevel(mesh, Kit.Under, face.From, face.To);
  for (const Face& face : FacesToward(-1, 0)) LayUpright(mesh, Kit.Side, face.From, face.To, 1);
  for (const Face& face : FacesToward(1, 0)) LayUpright(mesh, Kit.Side, face.From, face.To, -1);
  for (const Face& face : FacesToward(0, 1)) {
    LayLevel(mesh, Kit.Top, face.From, face.To);
    if (face.StartsAtCorner) mesh.Add(Kit.Corner, Placed(face.From, {1, 1}));
    // The corner picture faces left, so the right end of a floor needs it mirrored.
    if (face.EndsAtCorner) mesh.Add(Kit.Corner, Placed(face.To, {-1, 1}));
  }
}

void TerrainDresser::BuryProps(SpriteMesh& mesh) {
  const Rect all{Grid.OuterCorner(0, 0), Grid.OuterCorner(Grid.Width(), Grid.Height())};
  // An area of 20 by 10 units gets 800 tries.
  const int attempts = static_cast<int>(all.Size().X * all.Size().Y * kBurialsPerSquareUnit);
  std::vector<Rect> taken;
  if (const std::optional<Rect> band = FoundationBand()) taken.push_back(*band);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    // The choice moves on only when a prop has found room, so a large prop is tried again instead
    // of being passed over. The foundation's band counts as one entry here.
    const TerrainProp& prop = Kit.Buried[taken.size() % Kit.Buried.size()];
    const Vec2 place = all.At({Chance.Float(0, 1), Chance.Float(0, 1)});
    const Rect room = Rect::Around(place, prop.Bounds().Size() + Vec2{kBurialMargin, kBurialMargin} * 2);
    const auto overlaps = [&](const Rect& other) { return other.Overlaps(room); };
    if (!Grid.IsBuried(room) || std::any_of(taken.begin(), taken.end(), overlaps)) continue;
    taken.push_back(room);
    prop.AddTo(mesh, Placed(place, EitherWay()));
  }
}

void TerrainDresser::HangKeels(SpriteMesh& mesh) const {
  for (const Face& face : FacesToward(0, -1)) {
    // Ground that meets a wall or goes on beyond the face does not float, and gets no keel.
    if (!face.StartsAtCorner || !face.EndsAtCorner) continue;
    const float length = face.To.X - face.From.X;
    // The length is split evenly into keels no wider than the limit: 6 units give three keels of
    // 2, centred 1, 3 and 5 units along.
    const float width = length / std::ceil(length / kWidestKeel);
    const float stretch = width / Kit.Keel->Bounds().Size().X;
    for (float x = face.From.X + width / 2; x < face.To.X; x += width) {
      // A narrow keel shrinks in both directions, while a widened one keeps its painted height.
      mesh.Add(Kit.Keel, Placed({x, face.From.Y}, {stretch, std::min(stretch, 1.0f)}));
    }
  }
}

void TerrainDresser::ScatterProps(SpriteMesh& mesh, std::span<const Vec2> objectPoints) {
  for (const Face& face : FacesToward(0, 1)) Scatter(mesh, face, Kit.Standing, objectPoints);
  for (const Face& face : FacesToward(0, -1)) Scatter(mesh, face, Kit.Hanging, {});
}

void TerrainDresser::Scatter(SpriteMesh& mesh, const Face& face, std::span<const TerrainProp> props,
                             std::span<const Vec2> avoided) {
  const int count = static_cast<int>(props.size());
  int choice = Chance.Below(count);
  // `left` is where the next picture would begin. The loop's step is added after a success too, so
  // it keeps the least gap there, and after a failure it moves the next try along.
  for (float left = face.From.X + Chance.Float(kLeastPropGap, kMostPropGap / 2); left < face.To.X;
       left += kLeastPropGap) {
    // Never the same prop twice running, where there is another.
    choice = (choice + 1 + Chance.Below(count - 1)) % count;
    const Rect bounds = props[choice].Bounds();
    // The foot is the pivot's place, set so that the picture's left edge falls on `left`.
    const Vec2 foot{left - bounds.Min.X, face.From.Y};
    const Rect area{foot + bounds.Min, foot + bounds.Max};

    const bool stands = bounds.Centre().Y > 0;
    // The tested area leaves out the root, which would otherwise hit the ground that holds the
    // prop, and adds air beyond the tip. A standing picture from -0.02 to 0.5 is tested from 0 to
    // 0.8 above the floor; for a hanging one the two ends swap roles.
    const Vec2 lift{0, stands ? kPropRoot : -kPropHeadroom};
    const Vec2 reach{0, stands ? kPropHeadroom : -kPropRoot};
    const bool hidesObject = std::any_of(avoided.begin(), avoided.end(), [&](Vec2 point) {
      return area.Overlaps(Rect::Around(point, Vec2{kObjectHalfWidth, kObjectHalfWidth} * 2));
    });
    if (area.Max.X > face.To.X || hidesObject || !Grid.IsFree({area.Min + lift, area.Max + reach})) continue;

    props[choice].AddTo(mesh, Placed(foot, EitherWay()), kSceneryShade);
    left = area.Max.X + Chance.Float(0, kMostPropGap);
  }
}
