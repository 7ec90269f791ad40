#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

namespace pellora::gl {

/// Owns one OpenGL object. It is made on first use, so an unused one costs nothing.
template <auto Generate, auto Delete>
class Name {
 public:
  Name() = default;
  Name(Name&& other) noexcept : mId(std::exchange(other.mId, 0)) {}
  Name& operator=(Name other) noexcept {
    std::swap(mId, other.mId);
    return *this;
  }
  ~Name() {
    if (mId != 0) Delete(1, &mId);
  }

  operator GLuint() const {
    if (mId == 0) Generate(1, &mId);
    return mId;
  }

 private:
  mutable GLuint mId = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Smoothly filtered, not repeating, and left bound.
Texture MakeTexture(GLenum format, glm::ivec2 size, int levels = 1);
/// Reads `count` floats of each vertex or instance from the bound array buffer.
void FloatAttribute(GLuint location, int count, size_t stride, size_t offset, bool perInstance = false);

class Program {
 public:
  /// From two files in assets/shaders, with `defines` put in front of both. Throws when they do not compile.
  Program(std::string_view vertexFile, std::string_view fragmentFile, const std::string& defines = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(mId); }

  void Use() const { glUseProgram(mId); }
  // These need the program to be in use.
  void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
  void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
  void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
  void Set(const char* name, Color value) const { Set(name, Vec3(value.r, value.g, value.b)); }
  void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

 private:
  GLint Find(const char* name) const { return glGetUniformLocation(mId, name); }

  GLuint mId;
};

}  // namespace pellora::gl
