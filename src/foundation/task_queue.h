#pragma once

#include <deque>
#include <mutex>

#include "engine/core/object.h"

namespace pellora {

/// Tasks on their way from any thread to the scene object that serves the queue. Tasks are run and dropped outside
/// the lock, so a slow one holds up no worker, and one may post another.
class TaskQueue {
 public:
  /// `server` takes over; the tasks that waited for an earlier one are dropped.
  void Open(const Object& server);
  /// Drops the waiting tasks, if `server` still serves the queue.
  void Close(const Object& server);
  bool IsOpen() const;
  /// False, with the task dropped, when nobody serves the queue.
  bool Post(Action task);
  /// Runs the oldest task, if `server` still serves the queue.
  void RunOne(const Object& server);

 private:
  mutable std::mutex mLock;
  const Object* mServer = nullptr;
  std::deque<Action> mTasks;
};

}  // namespace pellora
