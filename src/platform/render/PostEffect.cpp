#include "platform/render/PostEffect.h"

#include "platform/render/RenderWorld.h"

namespace {

// The shade is rings of quads around a clear middle, which then costs no fill. A radius of 1 touches the screen's
// edges; the outermost ring lies just past its corners.
constexpr int kRings = 5;
constexpr int kSectors = 32;
constexpr float kClearRadius = 0.72f;
constexpr float kOuterRadius = 1.43f;

/// Its alpha is how much of it the corners take.
constexpr Color kShade{0.01f, 0.01f, 0.04f, 0.55f};

}  // namespace

void PostEffect::Darken(const Rect& viewport, DrawList& overlay) const {
  if (Shade.empty() || viewport != ShadeViewport) {
    const auto corner = [&](int ring, int sector) {
      const float depth = static_cast<float>(ring) / kRings;
      const Vec2 offset = Heading(360.0f * (sector % kSectors) / kSectors) * Lerp(kClearRadius, kOuterRadius, depth);
      const Vec2 position = viewport.Centre() + offset * viewport.Size() / 2;
      return DrawList::Corner(nullptr, position, {}, {kShade.WithAlpha(kShade.A * depth * depth)});
    };
    Shade.clear();
    for (int ring = 0; ring < kRings; ++ring) {
      for (int sector = 0; sector < kSectors; ++sector) {
        Shade.push_back(
            {corner(ring, sector), corner(ring + 1, sector), corner(ring + 1, sector + 1), corner(ring, sector + 1)});
      }
    }
    ShadeViewport = viewport;
  }
  for (const DrawList::Quad& quad : Shade) overlay.AddQuad(nullptr, quad);
}

void PostEffect::OnEnable() { RenderWorld::Current().Effects.push_back(this); }

void PostEffect::OnDisable() { std::erase(RenderWorld::Current().Effects, this); }
