#pragma once

#include <chrono>
#include <exception>
#include <memory>

#include "engine/gfx/sprite.h"

namespace pellora {

/// Paints sprites on threads of its own, so that a frame never waits for a large picture. Its threads belong to the
/// run: when it ends, what was not begun is dropped and what was begun is finished.
class PaintQueue {
 public:
  using Clock = std::chrono::steady_clock;

  /// One sprite at one size. Its other fields are the painter's until it is done, and then the poster's.
  struct Job {
    Sprite sprite;
    glm::ivec2 size{0};
    Bitmap picture;
    /// What the painting threw, to be reported on the game's thread.
    std::exception_ptr failure;
    /// The run ended before it was begun.
    bool dropped = false;
    // Guarded by the queue.
    bool done = false;
    /// A painter has taken it.
    bool begun = false;
    /// Waits for what a frame waits for to be painted first.
    bool ahead = false;
  };
  using Handle = std::shared_ptr<Job>;

  /// With `ahead`, for a later frame: it is painted once nothing that a frame waits for is left.
  static Handle Post(Sprite sprite, glm::ivec2 size, bool ahead = false);
  /// Has a job that was posted ahead painted as soon as what is already posted for a frame.
  static void Hurry(const Handle& job);
  /// Returns whether nothing is left to paint by then.
  static bool Idle(Clock::time_point deadline);
  static bool Done(const Job& job);
  /// Returns whether it is done by then.
  static bool Wait(const Job& job, Clock::time_point deadline);
};

}  // namespace pellora
