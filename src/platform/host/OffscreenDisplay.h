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

  /// Draws the scene as it stands, or at a moment `shown` between the last two frames, and waits until the picture is
  /// finished.
  void Draw(Engine& engine, float shown = 1);
  void Draw(const RenderFrame& frame);

  /// Does at once all the loading that a host would spread over the frames after the scene's last picture.
  void LoadAhead();

  /// Draws the scene and reads the picture back.
  Screenshot Capture(Engine& engine, float shown = 1);

  int DrawCalls() const { return Painter.DrawCalls(); }

 private:
  GlWindow Surface;
  Renderer Painter;
  RenderFrame Picture;
};
