#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/RenderFrame.h"

/// Draws frames on OpenGL ES 3, into the current context. It holds nothing but GL objects, which it makes as it
/// needs them: after a lost context, a new `Renderer` carries on where the old one stopped.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Whether all of a frame's pictures are at hand; those that are not have been asked for. Only a browser says no.
  bool Prepare(const RenderFrame& frame);

  /// The textures that the last frame prepared lacks.
  std::span<const Texture* const> Lacking() const { return Missing; }

  void Draw(const RenderFrame& frame);

  /// Hands the driver one picture that a later frame may show, so that play need not wait for it. False if it did not.
  bool LoadAhead(const RenderFrame& frame);

  /// How many the last frame took.
  int DrawCalls() const { return Calls; }

  /// Waits for the driver to finish all that it has been given.
  static void Finish();

  /// What has been drawn and not yet presented, in rows from the top down.
  static std::vector<Pixel> ReadScreen(int width, int height);

 private:
  /// Keeps the GL headers out of this one.
  struct Passes;

  std::unique_ptr<Passes> Gl;
  std::vector<const Texture*> Missing;
  int Calls = 0;
};
