/*
 * Builds shader programs and wraps the GL calls that the passes share. The texture bindings are
 * mirrored in one record, so that a repeated bind costs no GL call. The mirror stays true only
 * while binds and deletions go through `BindTexture` and `DeleteTextures`, and `ForgetBindings`
 * follows a change of context. `SetPixels` and `SetSampling` act on the active unit's texture, so
 * it has to be bound first.
 */
#include "platform/render/gl/Gl.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

constexpr char kPreamble[] = "#version 300 es\nprecision highp float;\n";

/// As many units as any pass uses.
constexpr size_t kTextureUnits = 4;

/// What the context has bound.
struct Bindings {
  int ActiveUnit = 0;
  std::array<GLuint, kTextureUnits> Textures{};
};

Bindings bound;

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  const std::array<const char*, 2> parts{kPreamble, source};
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // GL only marks the shader here and frees it once no program holds it. A source that does not
  // compile shows up as a failed link in the constructor.
  glDeleteShader(shader);
}

}  // namespace

// Needs no vertex buffer: vertices 0 to 3 yield (0, 0), (1, 0), (0, 1) and (1, 1), a strip of two
// triangles.
const char* const kCoverShader = R"(
out vec2 vAt;
void main() {
  vAt = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(vAt * 2.0 - 1.0, 0.0, 1.0);
})";

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource,
                     std::initializer_list<const char*> samplers) {
  Attach(Name, GL_VERTEX_SHADER, vertexSource);
  Attach(Name, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(Name);
  GLint linked = GL_FALSE;
  glGetProgramiv(Name, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> log{};
    glGetProgramInfoLog(Name, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log.data());
  }
  // `glUniform1i` writes to the program in use, so this comes before the samplers get their units.
  Use();
  int unit = 0;
  for (const char* sampler : samplers) glUniform1i(Uniform(sampler), unit++);
}

void CoverViewport() {
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void SetViewport(const Rect& pixels) {
  glViewport(std::lround(pixels.Min.X), std::lround(pixels.Min.Y), std::lround(pixels.Size().X),
             std::lround(pixels.Size().Y));
}

void BindTexture(int unit, GLuint texture) {
  if (unit != bound.ActiveUnit) glActiveTexture(GL_TEXTURE0 + unit);
  bound.ActiveUnit = unit;
  GLuint& name = bound.Textures.at(unit);
  if (name != texture) glBindTexture(GL_TEXTURE_2D, texture);
  name = texture;
}

void ForgetBindings() { bound = {}; }

void DeleteTextures(GLsizei count, const GLuint* textures) {
  for (GLuint& name : bound.Textures) {
    // GL may give a deleted name to a new texture. Were the old name still recorded, `BindTexture`
    // would skip a bind that is needed.
    if (std::find(textures, textures + count, name) != textures + count) name = 0;
  }
  glDeleteTextures(count, textures);
}

void SetPixels(int width, int height, const void* pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void SetSampling(GLint minifyFilter, GLint wrapX, GLint wrapY) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapX);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapY);
}
