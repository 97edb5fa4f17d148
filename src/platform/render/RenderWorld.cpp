/*
 * Keeps lists of what is live and visible, and turns them into a `RenderFrame`. `Add` and `Remove`
 * use the places recorded in each drawable instead of searching, and leave newcomers and holes in
 * `Sorted` for `Sort` to tidy. `Compose` clears the frame, takes its area from the main camera,
 * then fills in layers, drawables and the effect enabled last, in that order.
 */
#include "platform/render/RenderWorld.h"

#include <algorithm>
#include <iterator>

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

namespace {

/// Newcomers and empty places that may wait for the next sort.
constexpr size_t kMostUnsorted = 256;

}  // namespace

void RenderWorld::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<BloomEffect, Camera, LineRenderer, ParticleSystem, ScrollingLayer, SpriteMesh, SpriteRenderer,
               VignetteEffect>();
}

void RenderWorld::Add(Drawable& drawable) {
  drawable.ListPlace = Drawables.size();
  Drawables.push_back(&drawable);
  // A game with no screen never draws, and must not gather the places of those that come and go.
  if (Sorted.size() >= 2 * Drawables.size() + kMostUnsorted) Sort();
  drawable.SortPlace = Sorted.size();
  // `Layer` and `Order` stay 0 here: the place lies past `SortedCount`, so `Sort` reads both from
  // the item.
  Sorted.push_back({.Birth = drawable.Birth, .Item = &drawable});
}

// The last drawable fills the gap in `Drawables` and learns its new place, which also works when
// `drawable` is itself the last. The entry in `Sorted` is only emptied, as erasing it would shift
// the `SortPlace` of those behind it.
void RenderWorld::Remove(Drawable& drawable) {
  Drawables.back()->ListPlace = drawable.ListPlace;
  Drawables[drawable.ListPlace] = Drawables.back();
  Drawables.pop_back();
  Sorted[drawable.SortPlace].Item = nullptr;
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
    // An earlier callback in this loop may have ended or switched off this drawable, or undone its
    // change, so it is asked again.
    if (!drawable || !drawable->IsLive() || !drawable->VisibilityChanges(area)) continue;
    Faults::Current().Guard(*drawable, "visibility", [&] { drawable->ReportVisibility(area); });
  }
}

void RenderWorld::Compose(RenderFrame& frame, bool overlay) {
  frame.ScreenSize = Screen::Size();
  frame.Layers.clear();
  frame.World.Clear();
  frame.Glow.reset();
  if (overlay) frame.Overlay.Clear();

  const Ref<Camera> camera = Camera::Main();
  // Without a camera the frame keeps its old `Viewport` and `View`, but its world is empty.
  if (!camera) return;
  frame.Viewport = camera->PixelViewport();
  frame.View = camera->DrawnView();
  ComposeLayers(frame);
  ComposeDrawables(frame);
  if (Effects.empty()) return;
  Effects.back()->ApplyTo(frame);
  if (overlay) Effects.back()->Darken(frame.Viewport, frame.Overlay);
}

void RenderWorld::ComposeLayers(RenderFrame& frame) {
  std::sort(Layers.begin(), Layers.end(), [](const auto* a, const auto* b) { return a->Order < b->Order; });
  for (const ScrollingLayer* layer : Layers) {
    if (const auto seen = layer->SeenIn(frame.View)) frame.Layers.push_back(*seen);
  }
}

void RenderWorld::ComposeDrawables(RenderFrame& frame) {
  Sort();
  // The second value is world units per pixel: a view 10 units tall on 1000 pixels gives 0.01.
  const WorldView view{frame.View, frame.View.Size().Y / frame.Viewport.Size().Y};
  for (const Queued& queued : Sorted) {
    if (queued.Item->MayShowIn(view.Area)) queued.Item->Draw(frame.World, view);
  }
}

void RenderWorld::Sort() {
  Moved.clear();
  size_t kept = 0;
  for (size_t place = 0; place < Sorted.size(); ++place) {
    Queued queued = Sorted[place];
    if (!queued.Item) continue;
    const int layer = queued.Item->SortingLayer.Index;
    const int order = queued.Item->Order;
    // Entries that pass were in order before and have the same keys, so they are still in order
    // among themselves.
    if (place < SortedCount && layer == queued.Layer && order == queued.Order) {
      Sorted[kept++] = queued;
    } else {
      queued.Layer = layer;
      queued.Order = order;
      Moved.push_back(queued);
    }
  }
  // Equal counts mean that nothing was added, moved or removed, so the order and every `SortPlace`
  // still hold.
  if (kept == Sorted.size()) return;
  Sorted.resize(kept);
  std::sort(Moved.begin(), Moved.end());
  Merged.clear();
  std::merge(Sorted.begin(), Sorted.end(), Moved.begin(), Moved.end(), std::back_inserter(Merged));
  std::swap(Sorted, Merged);
  SortedCount = Sorted.size();
  for (size_t place = 0; place < Sorted.size(); ++place) Sorted[place].Item->SortPlace = place;
}
