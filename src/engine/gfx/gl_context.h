#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace pellora {

/// SDL's video system, for as long as it lives.
class Video {
 public:
  /// Of the named driver, or of the desktop for none. Throws one clear line when it does not start.
  explicit Video(const char* driver);
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// A window with a current OpenGL ES 3 context.
class GlContext {
 public:
  /// Throws one clear line when there is none to be had.
  GlContext(const std::string& title, glm::ivec2 size, uint32_t windowFlags);

  SDL_Window* window() const { return mWindow.get(); }

 private:
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> mWindow{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> mContext{nullptr, SDL_GL_DeleteContext};
};

}  // namespace pellora
