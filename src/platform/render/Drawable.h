#pragma once

#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"

/// How a thing in the world is blended: as it is painted, added as light, as a white silhouette, or as a silhouette
/// added as light.
enum class Material { Default, Additive, White, Glow };

/// What the camera sees.
struct WorldView {
  Rect Area;

  /// The side of one screen pixel, in world units.
  float PixelSize = 0;
};

/// Base of the components that are drawn in the world: by sorting layer, then by order, then oldest first.
class Drawable : public Component {
 public:
  ::SortingLayer SortingLayer;
  int Order = 0;
  ::Material Material = Material::Default;

  /// Describes these three fields as part of a derived class.
  template <class T>
  static Schema<T>& DescribeDrawing(Schema<T>& schema) {
    return schema.Field("SortingLayer", &T::SortingLayer).Field("Order", &T::Order).Field("Material", &T::Material);
  }

  /// False saves sorting it and asking it to draw.
  virtual bool MayShowIn(const Rect& /*area*/) const { return true; }
  virtual void Draw(DrawList& list, const WorldView& view) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  Paint Painted(Color tint) const {
    const bool silhouette = Material == Material::White || Material == Material::Glow;
    return {tint, Material == Material::Additive || Material == Material::Glow, silhouette ? 1.0f : 0.0f};
  }

 private:
  friend class RenderWorld;

  /// For those who tell their object when it comes into view: true when there is news for `ReportVisibility`.
  virtual bool VisibilityChanges(const Rect& /*area*/) const { return false; }
  virtual void ReportVisibility(const Rect& /*area*/) {}

  static inline uint64_t Births = 0;
  uint64_t Birth = ++Births;

  /// Where it stands in the render world's lists.
  size_t ListPlace = 0;
  size_t SortPlace = 0;
};
