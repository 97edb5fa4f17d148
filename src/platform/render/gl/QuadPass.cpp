/*
 * Draws a list's batches as indexed triangles, two for each quad. `Draw` sets the program, view
 * and blending, has `BindVertices` find or send the quads, then goes through the batches in order,
 * changing texture and scissor as they ask. Two vertex arrays hold the quads of two lists,
 * recognised by their revision, and share one index buffer that grows with the longest list.
 */
#include "platform/render/gl/QuadPass.h"

#include <algorithm>

namespace {

// The view's centre and half size map positions to GL's range of -1 to 1: with a centre of 100 and
// a half size of 50, 125 becomes 0.5.
constexpr char kVertexShader[] = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexel;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec2 aFlashAndSolid;
uniform vec4 uView;  // centre, half size
uniform sampler2D uTexture;
out vec2 vUv;
out vec4 vTint;
out vec2 vFlashAndSolid;
void main() {
  vUv = aTexel / vec2(textureSize(uTexture, 0));
  vTint = aTint;
  vFlashAndSolid = aFlashAndSolid;
  gl_Position = vec4((aPosition - uView.xy) / uView.zw, 0.0, 1.0);
})";

// No mipmap bias: software renderers would then work the level out for each pixel, which is far slower.
constexpr char kFragmentShader[] = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vTint;
in vec2 vFlashAndSolid;
out vec4 oColor;
void main() {
  vec4 texel = max(texture(uTexture, vUv), vFlashAndSolid.y);
  oColor = mix(texel, texel.aaaa, vFlashAndSolid.x) * vTint;
})";

// Corners 0 and 2 are the diagonal that both triangles share, so a quad's vertices must follow its
// outline.
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

/// GL takes offsets into a buffer as pointers.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetAttribute(GLuint location, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than float are normalised: a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex), Offset(offset));
}

void SetClip(const std::optional<Rect>& clip, const Rect& view, const Rect& viewport) {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const Vec2 min = viewport.At(view.FractionOf(clip->Min));
  const Vec2 size = viewport.At(view.FractionOf(clip->Max)) - min;
  glEnable(GL_SCISSOR_TEST);
  // GL refuses a negative size and would keep the previous scissor, so a clip turned inside out
  // becomes an empty one.
  glScissor(std::lround(min.X), std::lround(min.Y), std::max(0L, std::lround(size.X)),
            std::max(0L, std::lround(size.Y)));
}

}  // namespace

QuadPass::QuadPass(TextureCache& textures) : Textures(textures), Program(kVertexShader, kFragmentShader, {"uTexture"}) {
  // The layouts share the indices, which every list draws by.
  for (const Upload& upload : Uploads) {
    // A vertex array remembers its index buffer and the vertex buffer behind each attribute, so
    // binding the layout later restores them all.
    glBindVertexArray(upload.Layout);
    glBindBuffer(GL_ARRAY_BUFFER, upload.Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices);
    SetAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, Position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, Texel));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, Tint));
    SetAttribute(3, 2, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, Flash));
  }
}

int QuadPass::Draw(const DrawList& list, const Rect& view, const Rect& viewport) {
  if (list.Batches().empty()) return 0;
  Program.Use();
  glUniform4f(ViewUniform, view.Centre().X, view.Centre().Y, view.Size().X / 2, view.Size().Y / 2);
  // `CoverViewport` turns blending off, so it cannot be taken as still on.
  glEnable(GL_BLEND);
  BindVertices(list);

  // The scissor is off between passes.
  std::optional<Rect> clip;
  for (const DrawList::Batch& batch : list.Batches()) {
    Textures.Bind(0, batch.Source);
    if (batch.Clip != clip) SetClip(batch.Clip, view, viewport);
    clip = batch.Clip;
    // `First` and `Count` are in quads: a batch with 10 and 3 starts at byte 10 * 24 = 240 and
    // draws 18 indices.
    glDrawElements(GL_TRIANGLES, batch.Count * kQuadIndices.size(), GL_UNSIGNED_INT,
                   Offset(batch.First * sizeof(kQuadIndices)));
  }
  if (clip) glDisable(GL_SCISSOR_TEST);
  return static_cast<int>(list.Batches().size());
}

void QuadPass::BindVertices(const DrawList& list) {
  const auto kept = std::find_if(Uploads.begin(), Uploads.end(),
                                 [&](const Upload& upload) { return upload.Revision == list.Revision(); });
  if (kept != Uploads.end()) {
    Last = static_cast<size_t>(kept - Uploads.begin());
    glBindVertexArray(kept->Layout);
    return;
  }
  // Overwrites the slot that was not drawn last. If the overlay was just found in slot 1, a
  // changed world goes to slot 0 and the overlay's copy survives.
  Last = 1 - Last;
  Upload& upload = Uploads[Last];
  upload.Revision = list.Revision();
  // Must come before `ReserveIndices`, which fills the index buffer of whichever vertex array is
  // bound.
  glBindVertexArray(upload.Layout);
  const std::span<const DrawList::Quad> quads = list.Quads();
  ReserveIndices(quads.size());

  // Fresh storage, so that the driver need not wait for the calls that still read the old.
  glBindBuffer(GL_ARRAY_BUFFER, upload.Vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
}

void QuadPass::ReserveIndices(size_t quads) {
  if (quads <= IndexedQuads) return;
  // Twice the need, so that a slowly growing list seldom rebuilds the indices: 100 quads make room
  // for 200.
  IndexedQuads = quads * 2;
  std::vector<GLuint> indices;
  indices.reserve(IndexedQuads * kQuadIndices.size());
  for (GLuint quad = 0; quad < IndexedQuads; ++quad) {
    // With four vertices to a quad, quad 1 gets 4, 5, 6, 4, 6, 7.
    for (GLuint corner : kQuadIndices) indices.push_back(quad * std::tuple_size_v<DrawList::Quad> + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}
