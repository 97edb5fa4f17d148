#include "platform/render/gl/BloomPass.h"

#include <utility>

namespace {

/// The glow has as many texels on any screen, so it looks the same and costs the same: a quarter of 720 x 1280 a side.
constexpr float kGlowTexels = 180 * 320;

// Four taps, so that a small bullet does not flicker as it crosses the glow's texels.
constexpr char kBrightShader[] = R"(
uniform sampler2D uSource;
uniform vec2 uStep;
uniform float uThreshold;
in vec2 vAt;
out vec4 oColor;
vec3 Bright(float x, float y) {
  vec3 color = texture(uSource, vAt + vec2(x, y) * uStep).rgb;
  return color * smoothstep(uThreshold, 1.0, max(color.r, max(color.g, color.b)));
}
void main() {
  oColor = vec4(0.25 * (Bright(-0.25, -0.25) + Bright(0.25, -0.25) + Bright(-0.25, 0.25) + Bright(0.25, 0.25)), 1.0);
})";

// A bell curve over thirteen texels; each outer tap falls between two.
constexpr char kBlurShader[] = R"(
uniform sampler2D uSource;
uniform vec2 uStep;
in vec2 vAt;
out vec4 oColor;
vec4 Pair(float distance) { return texture(uSource, vAt + uStep * distance) + texture(uSource, vAt - uStep * distance); }
void main() {
  oColor = 0.137 * texture(uSource, vAt) + 0.239 * Pair(1.458) + 0.139 * Pair(3.404) + 0.053 * Pair(5.351);
})";

// A screen blend: it lights the dark around a bright thing, and does not wash the thing itself out.
constexpr char kComposeShader[] = R"(
uniform sampler2D uSource, uGlow;
uniform float uIntensity;
in vec2 vAt;
out vec4 oColor;
void main() {
  vec3 color = texelFetch(uSource, ivec2(gl_FragCoord.xy), 0).rgb;
  oColor = vec4(color + texture(uGlow, vAt).rgb * uIntensity * (1.0 - color), 1.0);
})";

constexpr int kDrawCalls = 4;

}  // namespace

BloomPass::BloomPass()
    : BrightProgram(kCoverShader, kBrightShader, {"uSource"}),
      BlurProgram(kCoverShader, kBlurShader, {"uSource"}),
      ComposeProgram(kCoverShader, kComposeShader, {"uSource", "uGlow"}) {}

void BloomPass::Capture(Vec2 screenSize) {
  if (screenSize != World.Size) {
    const Vec2 glowSize = screenSize * std::sqrt(kGlowTexels / (screenSize.X * screenSize.Y));
    World.Resize(screenSize);
    Glow.Resize(glowSize);
    HalfBlurred.Resize(glowSize);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, World.Buffer);
}

int BloomPass::Present(const RenderFrame::Bloom& bloom) {
  BrightProgram.Use();
  // A program keeps its uniforms, which seldom change.
  if (std::exchange(BrightStep, Glow.Size) != Glow.Size) {
    glUniform2f(BrightStepUniform, 1 / Glow.Size.X, 1 / Glow.Size.Y);
  }
  if (std::exchange(Threshold, bloom.Threshold) != bloom.Threshold) glUniform1f(ThresholdUniform, bloom.Threshold);
  Glow.DrawFrom(World);

  Blur(Glow, HalfBlurred, {1, 0});
  Blur(HalfBlurred, Glow, {0, 1});

  ComposeProgram.Use();
  if (std::exchange(Intensity, bloom.Intensity) != bloom.Intensity) glUniform1f(IntensityUniform, bloom.Intensity);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  SetViewport({{}, World.Size});
  BindTexture(0, World.Image);
  BindTexture(1, Glow.Image);
  CoverViewport();
  return kDrawCalls;
}

void BloomPass::Blur(const Target& from, const Target& to, Vec2 direction) const {
  BlurProgram.Use();
  glUniform2f(BlurStepUniform, direction.X / from.Size.X, direction.Y / from.Size.Y);
  to.DrawFrom(from);
}

void BloomPass::Target::Resize(Vec2 size) {
  Size = {std::ceil(size.X), std::ceil(size.Y)};
  BindTexture(0, Image);
  SetPixels(FloorToInt(Size.X), FloorToInt(Size.Y), nullptr);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, Buffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Image, 0);
}

void BloomPass::Target::DrawFrom(const Target& source) const {
  glBindFramebuffer(GL_FRAMEBUFFER, Buffer);
  SetViewport({{}, Size});
  BindTexture(0, source.Image);
  CoverViewport();
}
