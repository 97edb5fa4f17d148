#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>

#include "platform/math/Rect.h"

/// Owns one GL object, made and deleted by the given pair of functions.
template <auto& Generate, auto& Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &Name); }
  ~GlObject() { Delete(1, &Name); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  operator GLuint() const { return Name; }

 private:
  GLuint Name = 0;
};

/// Deletes textures, and forgets that they were bound.
void DeleteTextures(GLsizei count, const GLuint* textures);

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlTexture = GlObject<glGenTextures, DeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// A linked pair of shaders.
class GlProgram {
 public:
  /// The sources lack their version and precision lines. The samplers are given texture units in their order.
  GlProgram(const char* vertexSource, const char* fragmentSource, std::initializer_list<const char*> samplers);
  ~GlProgram() { glDeleteProgram(Name); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(Name); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(Name, name); }

 private:
  GLuint Name = glCreateProgram();
};

/// The vertex shader for `CoverViewport`: `vAt` runs from 0 to 1 across the viewport.
extern const char* const kCoverShader;

/// Draws the program in use over the whole viewport, replacing what is there.
void CoverViewport();

void SetViewport(const Rect& pixels);

/// Binds a texture to a unit, which is then the active one. A browser checks every call, so none is made in vain.
void BindTexture(int unit, GLuint texture);

/// For a new context, in which nothing is bound.
void ForgetBindings();

/// Fills the bound texture with RGBA rows; null leaves it blank.
void SetPixels(int width, int height, const void* pixels);

/// Sets how the bound texture is sampled.
void SetSampling(GLint minifyFilter, GLint wrapX, GLint wrapY);
