#include "engine/gfx/gl_context.h"

#include <malloc.h>

#include <stdexcept>

namespace pellora {
namespace {

/// In bytes. A software renderer takes and frees megabytes of scratch memory at every draw; were the heap's free top
/// given back each time, taking it again would fault in and clear every page of it, which costs half of a full
/// table's frame on the main thread.
constexpr int kKeptFreeHeap = 64 << 20;

}  // namespace

Video::Video(const char* driver) {
  // Signals are the program's business.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const auto given = [](const char* variable) { return SDL_getenv(variable) && *SDL_getenv(variable); };
  if (!driver && !given("SDL_VIDEODRIVER")) {
    // Left to itself, SDL settles for a driver that shows nothing.
    if (!given("DISPLAY") && !given("WAYLAND_DISPLAY"))
      throw std::runtime_error("there is no display to open a window on");
    driver = given("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  }
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (status != 0) throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
}

GlContext::GlContext(const std::string& title, glm::ivec2 size, uint32_t windowFlags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  mWindow.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | windowFlags));
  if (mWindow) mContext.reset(SDL_GL_CreateContext(mWindow.get()));
  if (!mContext) throw std::runtime_error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
  mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
}

}  // namespace pellora
