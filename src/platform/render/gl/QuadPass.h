#pragma once

#include <array>

#include "platform/render/DrawList.h"
#include "platform/render/gl/TextureCache.h"

/// Draws a `DrawList`, one call for each batch.
class QuadPass {
 public:
  explicit QuadPass(TextureCache& textures);

  /// Shows the part `view` of the list's plane in the viewport, and returns the number of draw calls.
  int Draw(const DrawList& list, const Rect& view, const Rect& viewport);

 private:
  /// A list's quads as the GL has them.
  struct Upload {
    GlVertexArray Layout;
    GlBuffer Vertices;
    uint64_t Revision = 0;
  };

  /// Binds the quads of the list, sent again only if the list changed since they were: a picture's overlay stays as
  /// it is from one refresh to the next while its world moves.
  void BindVertices(const DrawList& list);
  void ReserveIndices(size_t quads);

  TextureCache& Textures;
  GlProgram Program;
  GLint ViewUniform = Program.Uniform("uView");
  GlBuffer Indices;

  /// One for the world and one for the overlay, and the one drawn last.
  std::array<Upload, 2> Uploads;
  size_t Last = 0;
  size_t IndexedQuads = 0;
};
