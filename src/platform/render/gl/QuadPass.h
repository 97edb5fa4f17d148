#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/gl/TextureCache.h"

/// Draws a `DrawList`, one call for each batch.
class QuadPass {
 public:
  explicit QuadPass(TextureCache& textures);

  /// Shows the part `view` of the list's plane in the viewport, and returns the number of draw calls.
  int Draw(const DrawList& list, const Rect& view, const Rect& viewport);

 private:
  void UploadVertices(const DrawList& list);
  void ReserveIndices(size_t quads);

  TextureCache& Textures;
  GlProgram Program;
  GLint ViewUniform = Program.Uniform("uView");
  GlVertexArray Layout;
  GlBuffer Vertices;
  GlBuffer Indices;
  size_t IndexedQuads = 0;
};
