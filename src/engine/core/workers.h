#pragma once

#include "engine/core/object.h"

namespace pellora {

/// The run's pool of worker threads, for jobs that wait on the network. Jobs must not touch the scene or the game.
class Workers {
 public:
  enum class Mode {
    /// Jobs start as soon as a thread is free.
    Free,
    /// Jobs are held until the frame ends and then run one by one while the game waits, so that runs repeat.
    Lockstep,
  };

  /// Any thread may post. A job posted after the pool has stopped is dropped.
  static void Post(Action job);
  /// True once the run has stopped waiting for its jobs: a job that blocks must poll it and give up.
  static bool Cancelled();

  // Only the engine calls these.
  static void Start(Mode mode);
  /// In lockstep, runs the held jobs and waits for them.
  static void EndFrame();
  /// Gives the jobs that are left a moment to finish, cancels the rest and joins the threads, all within 2 seconds.
  static void Stop();
};

}  // namespace pellora
