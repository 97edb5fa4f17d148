#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/Gl.h"

/// Catches the world in a texture, and puts it on the screen with its bright parts blurred and added.
class BloomPass {
 public:
  BloomPass();

  /// Sends what is drawn next into the texture.
  void Capture(Vec2 screenSize);

  /// Returns the number of draw calls, and leaves the screen as the target.
  int Present(const RenderFrame::Bloom& bloom);

 private:
  /// A texture that can be drawn into.
  struct Target {
    GlTexture Image;
    GlFramebuffer Buffer;
    Vec2 Size;

    void Resize(Vec2 size);
    void DrawFrom(const Target& source) const;
  };

  void Blur(const Target& from, const Target& to, Vec2 direction) const;

  GlProgram BrightProgram;
  GlProgram BlurProgram;
  GlProgram ComposeProgram;
  GLint BrightStepUniform = BrightProgram.Uniform("uStep");
  GLint ThresholdUniform = BrightProgram.Uniform("uThreshold");
  GLint BlurStepUniform = BlurProgram.Uniform("uStep");
  GLint IntensityUniform = ComposeProgram.Uniform("uIntensity");

  /// What the uniforms hold.
  Vec2 BrightStep;
  std::optional<float> Threshold;
  std::optional<float> Intensity;
  Target World;
  Target Glow;
  Target HalfBlurred;
};
