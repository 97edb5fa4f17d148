#pragma once

#include <memory>
#include <optional>

#include "platform/math/Vec2.h"

struct SDL_Window;

/// A window with a current OpenGL ES 3 context.
class GlWindow {
 public:
  /// A resizable window on the user's display. With no size given it is portrait and fits the desktop.
  /// Throws when there is no display or no GL.
  static GlWindow OnDisplay(const char* title, std::optional<Vec2> size);

  /// A surface in memory, which needs no display.
  static GlWindow Offscreen(Vec2 size);

  /// The size of the picture, and the size by which the pointer is measured; they differ on a dense display.
  Vec2 PixelSize() const;
  Vec2 PointSize() const;

  void Present() const;

  /// Whether presenting a picture waits for the display's next refresh, so that a host may draw at each one.
  bool IsSynced() const { return Synced; }

 private:
  /// Keeps SDL's video running while a window needs it.
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
  };

  GlWindow(const char* title, std::optional<Vec2> size, bool offscreen);

  Video System;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> Window;
  std::unique_ptr<void, void (*)(void*)> Context;
  bool Synced = false;
};
