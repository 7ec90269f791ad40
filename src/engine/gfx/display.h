#pragma once

#include <memory>
#include <string>

#include "engine/gfx/sprite.h"

namespace pellora {

class Engine;

/// The game's window. Open it before the run, so that a machine with no display fails before any data is touched.
class Window {
 public:
  /// A size of 0 by 0 picks one that fits the screen. Throws one clear line without a display or OpenGL ES 3.
  Window(const std::string& title, glm::ivec2 size);
  ~Window();

  /// The pixels of the portrait picture. It keeps its proportions when the window is resized.
  glm::ivec2 PictureSize() const;
  void SetIcon(const Sprite& icon);
  /// Runs the frames until the game quits, the window closes, or SIGINT or SIGTERM arrives.
  void Run(Engine& engine);

 private:
  struct State;
  std::unique_ptr<State> mState;
};

/// Draws the running game with no display. It must not outlive the run that it draws.
class Offscreen {
 public:
  /// Throws one clear line without OpenGL ES 3.
  Offscreen();
  ~Offscreen();

  /// Draws the current frame as the window would, and waits until it is done.
  void Draw();
  /// Draws the current frame at the best quality, with every picture painted.
  Bitmap Capture();
  /// What the last Draw drew, as it was.
  Bitmap Drawn() const;
  int DrawCalls() const;

 private:
  struct State;
  std::unique_ptr<State> mState;
};

}  // namespace pellora
