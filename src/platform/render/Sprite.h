#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"
#include "platform/resources/Asset.h"

/// Art is measured in pixels of its SVG source, which are also canvas units.
constexpr float kPixelsPerUnit = 200;

/// The whole of a sprite, in fractions of its size from its lower left.
constexpr Rect kWholeSprite{{0, 0}, {1, 1}};

/// A picture cut from a texture.
struct Sprite {
  /// The edges that keep their size when a nine-sliced sprite is stretched, in SVG pixels.
  struct Margins {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
  };

  /// The last part of its path.
  std::string Name;
  std::shared_ptr<const Texture> Atlas;
  TexelRect Texels;

  /// In SVG pixels, transparent edges included.
  Vec2 Size;

  /// In fractions of the size, from the lower left.
  Vec2 Pivot{0.5f, 0.5f};
  Margins Border;

  /// The part that `Texels` holds, in fractions of the size; the bake trims the transparent rest away.
  Rect Painted = kWholeSprite;

  static Asset<Sprite> Load(std::string_view path);
  static std::vector<std::string> List(std::string_view folder);

  /// Where it lies around its pivot, in world units.
  Rect Bounds() const { return {-Pivot * Size / kPixelsPerUnit, (Vec2{1, 1} - Pivot) * Size / kPixelsPerUnit}; }
};
