#pragma once

#include <tuple>

#include "platform/Service.h"
#include "platform/render/Drawable.h"
#include "platform/render/RenderFrame.h"

class Camera;
class ComponentRegistry;
class ParticleSystem;
class ScrollingLayer;
class PostEffect;

/// Knows all that is live and can be seen, and turns it into frames. It needs no screen.
class RenderWorld : public Service<RenderWorld> {
 public:
  /// Each keeps itself listed while it is live.
  std::vector<Camera*> Cameras;
  std::vector<ScrollingLayer*> Layers;
  std::vector<ParticleSystem*> ParticleSystems;
  std::vector<PostEffect*> Effects;

  static void RegisterComponents(ComponentRegistry& registry);

  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);

  // The render world's share of a frame.
  void AdvanceParticles(float seconds);
  void ReportVisibility();

  /// Starts `frame` afresh with the world as the main camera sees it, and with `overlay` its overlay too.
  void Compose(RenderFrame& frame, bool overlay = true);

 private:
  /// What drawables are sorted by, kept beside them so that sorting stays in the cache.
  struct Queued {
    int Layer;
    int Order;
    uint64_t Birth;

    /// Null once it is removed.
    Drawable* Item;

    friend bool operator<(const Queued& a, const Queued& b) {
      return std::tie(a.Layer, a.Order, a.Birth) < std::tie(b.Layer, b.Order, b.Birth);
    }
  };

  void ComposeLayers(RenderFrame& frame);
  void ComposeDrawables(RenderFrame& frame);

  /// Brings `Sorted` up to date. Few change their place from one frame to the next, so only those are sorted, and
  /// merged in with the rest.
  void Sort();

  std::vector<Drawable*> Drawables;

  /// All in drawing order up to `SortedCount`, and those added since after it.
  std::vector<Queued> Sorted;
  size_t SortedCount = 0;

  /// Kept between frames only for their memory.
  std::vector<Ref<Drawable>> Changed;
  std::vector<Queued> Moved;
  std::vector<Queued> Merged;
};
