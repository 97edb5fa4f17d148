/*
 * Composes a scene into a kept picture, draws it and waits for GL to finish. Loading ahead works
 * from that kept picture, which drawing a caller's own frame does not change.
 */
#include "platform/host/OffscreenDisplay.h"

#include "platform/Engine.h"

void OffscreenDisplay::Draw(Engine& engine, float shown) {
  engine.Compose(Picture, shown);
  Draw(Picture);
}

void OffscreenDisplay::LoadAhead() {
  while (Painter.LoadAhead(Picture)) continue;
  Renderer::Finish();
}

void OffscreenDisplay::Draw(const RenderFrame& frame) {
  Painter.Draw(frame);
  Renderer::Finish();
}

Screenshot OffscreenDisplay::Capture(Engine& engine, float shown) {
  Draw(engine, shown);
  const int width = FloorToInt(Picture.ScreenSize.X);
  const int height = FloorToInt(Picture.ScreenSize.Y);
  return {width, height, Renderer::ReadScreen(width, height)};
}
