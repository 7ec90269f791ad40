#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/gfx/canvas_list.h"

namespace pellora {

enum class Quality {
  /// Edges smoothed by a filter, and plainer shadows.
  Fast,
  /// Multisampled, with wide, soft shadows.
  Fine,
};

/// Draws the scene's meshes and a canvas on top. Needs a current OpenGL ES 3 context for its whole life.
class Renderer {
 public:
  /// The best that the current context can draw at the pace of the game.
  static Quality SuitableQuality();

  Renderer();
  ~Renderer();

  /// Draws a picture of Screen::Size() pixels and keeps it for Present and Capture. Pictures of the canvas that are
  /// still being painted are left out, unless `whole` waits for them.
  void Draw(const CanvasList& canvas, Quality quality, bool whole = false);
  /// Shows the picture in the middle of the context's window, whose size is in pixels.
  void Present(glm::ivec2 windowSize);
  Bitmap Capture() const;
  /// Of the last Draw, shadows included.
  int DrawCalls() const;

 private:
  struct Passes;
  std::unique_ptr<Passes> mPasses;
};

}  // namespace pellora
