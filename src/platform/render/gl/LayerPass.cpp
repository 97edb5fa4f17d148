/*
 * Stacks the layers over black in a single draw that covers the viewport. `Draw` binds a texture
 * and sends a window for each of the shader's samplers, and the shader blends them in order, the
 * first layer hindmost.
 */
#include "platform/render/gl/LayerPass.h"

namespace {

// Colours are already multiplied by alpha: a red of 0.5 with alpha 0.5 over a red of 1 gives 0.5 +
// 1 * (1 - 0.5) = 1.
constexpr char kFragmentShader[] = R"(
uniform sampler2D uLayer0, uLayer1, uLayer2, uLayer3;
uniform vec4 uWindows[4];  // the lower left corner, the upper right corner
in vec2 vAt;
out vec4 oColor;
vec3 Over(vec3 behind, sampler2D layer, vec4 window) {
  vec4 texel = texture(layer, mix(window.xy, window.zw, vAt));
  return texel.rgb + behind * (1.0 - texel.a);
}
void main() {
  vec3 color = Over(vec3(0.0), uLayer0, uWindows[0]);
  color = Over(color, uLayer1, uWindows[1]);
  color = Over(color, uLayer2, uWindows[2]);
  oColor = vec4(Over(color, uLayer3, uWindows[3]), 1.0);
})";

}  // namespace

LayerPass::LayerPass(TextureCache& textures)
    : Textures(textures), Program(kCoverShader, kFragmentShader, {"uLayer0", "uLayer1", "uLayer2", "uLayer3"}) {}

int LayerPass::Draw(std::span<const RenderFrame::Layer> layers) {
  if (layers.empty()) return 0;
  std::array<std::array<float, 4>, RenderFrame::kMostLayers> windows;
  // Runs past the given layers, because the shader reads every sampler and would otherwise show
  // whatever an earlier draw left bound.
  for (size_t i = 0; i < windows.size(); ++i) {
    const RenderFrame::Layer layer = i < layers.size() ? layers[i] : RenderFrame::Layer{};
    Textures.Bind(static_cast<int>(i), layer.Source);
    // A texture's rows run downward.
    windows[i] = {layer.Window.Min.X, 1 - layer.Window.Min.Y, layer.Window.Max.X, 1 - layer.Window.Max.Y};
  }
  Program.Use();
  glUniform4fv(WindowsUniform, windows.size(), windows.front().data());
  CoverViewport();
  return 1;
}
