#pragma once

#include "platform/render/DrawList.h"

/// All that one picture on the screen is made of, from back to front. The scene fills it in; the `Renderer` draws it.
struct RenderFrame {
  static constexpr size_t kMostLayers = 4;

  /// A tiling texture that fills the camera's view.
  struct Layer {
    const Texture* Source = nullptr;

    /// The part of it that is seen, in tiles from its lower left.
    Rect Window;
  };

  /// A glow around what is bright.
  struct Bloom {
    /// The brightness, from 0 to 1, at which things begin to glow.
    float Threshold = 0;
    float Intensity = 0;
  };

  /// In pixels.
  Vec2 ScreenSize;
  Rect Viewport;

  /// The part of the world that the viewport shows.
  Rect View;

  std::vector<Layer> Layers;
  DrawList World;
  std::optional<Bloom> Glow;

  /// In screen pixels and untouched by the glow: the vignette, then the interface.
  DrawList Overlay;

  /// Which state of the scene `Overlay` shows, as `Engine::Compose` names them.
  std::optional<uint64_t> OverlayState;

  /// The baked textures that the game holds, seen or not: what later frames may show.
  std::vector<const Texture*> Held;

  /// Those that the game is about to show.
  std::vector<const Texture*> Expected;
};
