/*
 * Builds shader programs and sets up textures and vertex attributes for OpenGL ES 3. Program's
 * constructor has Attach compile the vertex stage and then the fragment stage, and links them
 * last. All of it needs a current context, and failures in shaders surface as exceptions that
 * carry the driver's log.
 */
#include "engine/gfx/gl.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/core/assets.h"

namespace pellora::gl {
namespace {

using Message = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view file, const std::string& defines) {
  const std::optional<std::string> body = assets::Read(fmt::format("shaders/{}", file));
  if (!body) throw std::runtime_error(fmt::format("the shader {} is missing", file));
  // The version has to come first. `#line` makes the compiler count from the file's own lines, and
  // as it must begin a line, `defines` has to end with a line break unless it is empty.
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}#line 1\n{}", defines, *body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  Message message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  // The program still holds the attached shader, so GL frees it only once it is detached or the
  // program goes.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("the shader {} does not compile: {}", file, message.data()));
}

}  // namespace

Texture MakeTexture(GLenum format, glm::ivec2 size, int levels) {
  Texture texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  // This storage is immutable: size, format and level count are fixed from here on, and only the
  // contents can change.
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  // GL's default filter expects mipmaps. With this one, levels above the first are not sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// `stride` and `offset` are in bytes. The bound vertex array remembers these settings together
// with the array buffer bound now.
void FloatAttribute(GLuint location, int count, size_t stride, size_t offset, bool perInstance) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

Program::Program(std::string_view vertexFile, std::string_view fragmentFile, const std::string& defines)
    : mId(glCreateProgram()) {
  Attach(mId, GL_VERTEX_SHADER, vertexFile, defines);
  Attach(mId, GL_FRAGMENT_SHADER, fragmentFile, defines);
  glLinkProgram(mId);
  GLint linked = GL_FALSE;
  glGetProgramiv(mId, GL_LINK_STATUS, &linked);
  if (linked) return;
  Message message{};
  glGetProgramInfoLog(mId, message.size(), nullptr, message.data());
  throw std::runtime_error(fmt::format("the shader {} does not link: {}", fragmentFile, message.data()));
}

}  // namespace pellora::gl
