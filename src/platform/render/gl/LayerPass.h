#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/TextureCache.h"

/// Fills the viewport with all the scrolling layers at once, which halves their cost under software rendering.
class LayerPass {
 public:
  explicit LayerPass(TextureCache& textures);

  /// Returns the number of draw calls.
  int Draw(std::span<const RenderFrame::Layer> layers);

 private:
  TextureCache& Textures;
  GlProgram Program;
  GLint WindowsUniform = Program.Uniform("uWindows");
};
