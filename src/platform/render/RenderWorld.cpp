#include "platform/render/RenderWorld.h"

#include <tuple>

#include "platform/input/Input.h"
#include "platform/render/BloomEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScrollingLayer.h"
#include "platform/render/SpriteMesh.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/VignetteEffect.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Schema.h"

void RenderWorld::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<BloomEffect, Camera, LineRenderer, ParticleSystem, ScrollingLayer, SpriteMesh, SpriteRenderer,
               VignetteEffect>();
}

void RenderWorld::Add(Drawable& drawable) {
  drawable.ListPlace = Drawables.size();
  Drawables.push_back(&drawable);
}

void RenderWorld::Remove(Drawable& drawable) {
  Drawables.back()->ListPlace = drawable.ListPlace;
  Drawables[drawable.ListPlace] = Drawables.back();
  Drawables.pop_back();
}

void RenderWorld::AdvanceParticles(float seconds) {
  for (ParticleSystem* system : ParticleSystems) system->Advance(seconds);
}

void RenderWorld::ReportVisibility() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Rect area = camera->View();

  // Those who are told may switch others on and off, so the list is not walked meanwhile.
  Changed.clear();
  for (Drawable* drawable : Drawables) {
    if (drawable->VisibilityChanges(area)) Changed.emplace_back(drawable);
  }
  for (const Ref<Drawable>& drawable : Changed) {
    if (!drawable || !drawable->IsLive() || !drawable->VisibilityChanges(area)) continue;
    Faults::Current().Guard(*drawable, "visibility", [&] { drawable->ReportVisibility(area); });
  }
}

void RenderWorld::Compose(RenderFrame& frame) {
  frame.ScreenSize = Screen::Size();
  frame.Layers.clear();
  frame.World.Clear();
  frame.Glow.reset();
  frame.Overlay.Clear();

  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  frame.Viewport = camera->PixelViewport();
  frame.View = camera->DrawnView();
  ComposeLayers(frame);
  ComposeDrawables(frame);
  if (!Effects.empty()) Effects.back()->ApplyTo(frame);
}

void RenderWorld::ComposeLayers(RenderFrame& frame) {
  std::sort(Layers.begin(), Layers.end(), [](const auto* a, const auto* b) { return a->Order < b->Order; });
  for (const ScrollingLayer* layer : Layers) {
    if (const auto seen = layer->SeenIn(frame.View)) frame.Layers.push_back(*seen);
  }
}

void RenderWorld::ComposeDrawables(RenderFrame& frame) {
  Queue.clear();
  for (const Drawable* item : Drawables) {
    if (item->MayShowIn(frame.View)) Queue.push_back({item->SortingLayer.Index, item->Order, item->Birth, item});
  }
  std::sort(Queue.begin(), Queue.end(), [](const Queued& a, const Queued& b) {
    return std::tie(a.Layer, a.Order, a.Birth) < std::tie(b.Layer, b.Order, b.Birth);
  });
  const WorldView view{frame.View, frame.View.Size().Y / frame.Viewport.Size().Y};
  for (const Queued& queued : Queue) queued.Item->Draw(frame.World, view);
}
