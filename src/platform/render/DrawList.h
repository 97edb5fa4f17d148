#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Affine.h"
#include "platform/render/Sprite.h"

/// How a picture is coloured and blended. Every paint shares one batch, because alpha is premultiplied.
struct Paint {
  Color Tint = kWhite;
  bool Additive = false;

  /// From 0 to 1: how far the picture is turned into a white silhouette before it is tinted.
  float Flash = 0;
};

/// Quads to be drawn from back to front, gathered into as few batches as their textures allow. Y points up: the
/// world's list is in world units, the interface's in screen pixels from the lower left. It keeps its memory when it
/// is cleared, which is no more than its busiest frame took, and needs no GL.
class DrawList {
 public:
  struct Vertex {
    Vec2 Position;
    Vec2 Texel;
    Pixel Tint;
    uint8_t Flash = 0;

    /// 255 where the texture is ignored.
    uint8_t Solid = 0;
  };

  /// Corners in order around the edge. A triangle repeats its last one.
  using Quad = std::array<Vertex, 4>;

  /// One draw call.
  struct Batch {
    /// Null while it holds only solid quads.
    const Texture* Source = nullptr;
    std::optional<Rect> Clip;

    /// Its part of `Quads()`.
    size_t First = 0;
    size_t Count = 0;

    /// Around all of its quads.
    Rect Bounds;
  };

  /// Stretches `part` of a sprite (in fractions, from its lower left) over `area`, which `transform` then places.
  /// A null sprite is plain white.
  void AddSprite(const Sprite* sprite, const Affine& transform, const Rect& area, const Paint& paint,
                 const Rect& part = kWholeSprite);

  /// Stretches a whole sprite over `area`, but draws only a convex polygon of it: at most eight corners, in fractions.
  void AddPolygon(const Sprite* sprite, const Affine& transform, const Rect& area, const Paint& paint,
                  std::span<const Vec2> corners);

  /// Stretches a block of a texture, such as a glyph, over `area`.
  void AddTexels(const Texture& texture, TexelRect texels, const Affine& transform, const Rect& area,
                 const Paint& paint);

  /// Adds a quad made of `Corner`s of the same sprite.
  void AddQuad(const Sprite* sprite, const Quad& quad);

  /// A vertex that shows the point of a sprite at `fraction`, which must lie in its painted part.
  static Vertex Corner(const Sprite* sprite, Vec2 position, Vec2 fraction, const Paint& paint);

  /// Cuts what is added from now on to a rectangle, or to none.
  void SetClip(const std::optional<Rect>& clip) { CurrentClip = clip; }
  const std::optional<Rect>& Clip() const { return CurrentClip; }

  void Clear();
  std::span<const Batch> Batches() const { return Runs; }

  /// Names what the list holds: a list that holds anything else has another name, new to the program, so a copy of
  /// its quads taken under one name is a copy of them as long as the name stays.
  uint64_t Revision() const { return Revised; }

  /// Has each batch remember the first sprite that it draws from, which costs a little: all that a check of the
  /// picture can tell of a texture that has gone.
  void NameBatches(bool named) { Named = named; }

  /// Empty where batches are not named.
  std::string_view NameOf(const Batch& batch) const;

  /// All of them, batch after batch.
  std::span<const Quad> Quads() const { return AllQuads; }
  std::span<const Quad> QuadsOf(const Batch& batch) const { return Quads().subspan(batch.First, batch.Count); }

 private:
  void Add(const Texture* texture, const Quad& quad, std::string_view name);
  size_t BatchFor(const Texture* texture, const Rect& bounds);
  bool Touches(const Batch& batch, const Rect& bounds) const;

  std::vector<Batch> Runs;
  std::vector<Quad> AllQuads;

  /// Around each of `AllQuads`.
  std::vector<Rect> AllBounds;
  std::optional<Rect> CurrentClip;

  bool Named = false;
  uint64_t Revised = NewRevision();

  static uint64_t NewRevision() {
    static uint64_t revisions = 0;
    return ++revisions;
  }

  /// For each batch, where they are named. Clearing keeps them, and so their memory.
  std::vector<std::string> Names;
};
