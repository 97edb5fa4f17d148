#pragma once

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

  /// Starts `frame` afresh with the world as the main camera sees it.
  void Compose(RenderFrame& frame);

 private:
  /// What drawables are sorted by, kept beside them so that sorting stays in the cache.
  struct Queued {
    int Layer;
    int Order;
    uint64_t Birth;
    const Drawable* Item;
  };

  void ComposeLayers(RenderFrame& frame);
  void ComposeDrawables(RenderFrame& frame);

  std::vector<Drawable*> Drawables;

  /// Kept between frames only for their memory.
  std::vector<Ref<Drawable>> Changed;
  std::vector<Queued> Queue;
};
