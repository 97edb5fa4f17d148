#include "platform/host/OffscreenDisplay.h"

#include "platform/Engine.h"

void OffscreenDisplay::Compose(Engine& engine) { engine.Compose(Picture); }

void OffscreenDisplay::LoadAhead() {
  while (Painter.LoadAhead(Picture)) continue;
  Renderer::Finish();
}

void OffscreenDisplay::Draw() {
  Painter.Draw(Picture);
  Renderer::Finish();
}

Screenshot OffscreenDisplay::Capture(Engine& engine) {
  Compose(engine);
  Draw();
  const int width = FloorToInt(Picture.ScreenSize.X);
  const int height = FloorToInt(Picture.ScreenSize.Y);
  return {width, height, Renderer::ReadScreen(width, height)};
}
