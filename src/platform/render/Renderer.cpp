/*
 * Draws a finished `RenderFrame` through passes that share one texture cache. `Prepare` asks the
 * cache for the frame's textures and notes those it lacks; `Draw` then paints layers, world, glow
 * and overlay, back to front, and counts the draw calls.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/gl/BloomPass.h"
#include "platform/render/gl/LayerPass.h"
#include "platform/render/gl/QuadPass.h"

// `Textures` must stay first, as members are made in order and two passes take a reference to it.
struct Renderer::Passes {
  TextureCache Textures;
  LayerPass Layers{Textures};
  QuadPass Quads{Textures};
  BloomPass Bloom;
};

Renderer::Renderer() : Gl(std::make_unique<Passes>()) {
  // The passes bind no texture as they are made, and a context lost and found has none bound.
  ForgetBindings();
  // This blending expects colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() = default;

bool Renderer::Prepare(const RenderFrame& frame) {
  Missing.clear();
  const auto prepare = [this](const Texture* texture) {
    // Goes on past a missing texture, so that one call asks for them all, and lists each only
    // once.
    if (!Gl->Textures.Prepare(texture) && std::find(Missing.begin(), Missing.end(), texture) == Missing.end()) {
      Missing.push_back(texture);
    }
  };
  for (const RenderFrame::Layer& layer : frame.Layers) prepare(layer.Source);
  for (const DrawList* list : {&frame.World, &frame.Overlay}) {
    for (const DrawList::Batch& batch : list->Batches()) prepare(batch.Source);
  }
  return Missing.empty();
}

void Renderer::Draw(const RenderFrame& frame) {
  const Rect screen{{}, frame.ScreenSize};
  if (frame.Glow) {
    Gl->Bloom.Capture(frame.ScreenSize);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  // Clearing ignores the viewport, so the area around it turns black too.
  glClear(GL_COLOR_BUFFER_BIT);

  SetViewport(frame.Viewport);
  Calls = Gl->Layers.Draw(frame.Layers);
  Calls += Gl->Quads.Draw(frame.World, frame.View, frame.Viewport);
  if (frame.Glow) Calls += Gl->Bloom.Present(*frame.Glow);

  SetViewport(screen);
  Calls += Gl->Quads.Draw(frame.Overlay, screen, screen);
  Gl->Textures.EndFrame();
}

bool Renderer::LoadAhead(const RenderFrame& frame) { return Gl->Textures.KeepReady(frame.Held, frame.Expected); }

void Renderer::Finish() { glFinish(); }

std::vector<Pixel> Renderer::ReadScreen(int width, int height) {
  std::vector<Pixel> pixels(width * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL returns the bottom row first, so rows are swapped end for end. With a height of 5, rows 0
  // and 4 and rows 1 and 3 trade places, and row 2 stays.
  for (int row = 0; row < height / 2; ++row) {
    const auto upper = pixels.begin() + row * width;
    std::swap_ranges(upper, upper + width, pixels.end() - (row + 1) * width);
  }
  return pixels;
}
