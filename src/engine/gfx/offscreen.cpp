/*
 * Draws the collected canvas with a renderer on a hidden window's context and hands the finished
 * frame back as a bitmap, without presenting it.
 */
#include "engine/gfx/display.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/gl_context.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/canvas.h"

namespace pellora {

// The members are built in this order and destroyed in reverse, so the renderer's GL objects are
// released while their context still exists.
struct Offscreen::State {
  Video video{"offscreen"};
  /// The renderer has framebuffers of its own, so the window's size does not matter.
  GlContext context{"", {1, 1}, SDL_WINDOW_HIDDEN};
  Renderer renderer;
};

Offscreen::Offscreen() : mState(std::make_unique<State>()) {}

Offscreen::~Offscreen() = default;

void Offscreen::Draw() {
  mState->renderer.Draw(Canvas::Collect(), Renderer::SuitableQuality());
  glFinish();
}

Bitmap Offscreen::Capture() {
  mState->renderer.Draw(Canvas::Collect(), Quality::Fine, true);
  return mState->renderer.Capture();
}

Bitmap Offscreen::Drawn() const { return mState->renderer.Capture(); }

int Offscreen::DrawCalls() const { return mState->renderer.DrawCalls(); }

}  // namespace pellora
