#pragma once

#include "platform/host/GlWindow.h"
#include "platform/host/Screenshot.h"
#include "platform/render/Renderer.h"

class Engine;

/// The real renderer on a surface in memory, for tests and measurements. One exists at a time.
class OffscreenDisplay {
 public:
  /// `size` is the engine's screen size.
  explicit OffscreenDisplay(Vec2 size) : Surface(GlWindow::Offscreen(size)) {}

  /// Takes the scene as it stands. Nothing reaches the driver yet.
  void Compose(Engine& engine);

  /// Draws what was composed, and waits until the picture is finished.
  void Draw();

  /// Does at once all the loading that a host spreads over the coming frames.
  void LoadAhead();

  /// Draws the scene and reads the picture back.
  Screenshot Capture(Engine& engine);

  int DrawCalls() const { return Painter.DrawCalls(); }

 private:
  GlWindow Surface;
  Renderer Painter;
  RenderFrame Picture;
};
