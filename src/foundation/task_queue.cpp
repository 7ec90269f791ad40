/*
 * Hands tasks from posting threads to one server object, with `mLock` guarding both the server
 * pointer and the tasks.
 */
#include "foundation/task_queue.h"

namespace pellora {

void TaskQueue::Open(const Object& server) {
  // Declared before the lock, so it is destroyed after the unlock, and the old tasks' destructors
  // run without the lock held.
  std::deque<Action> dropped;
  const std::scoped_lock held(mLock);
  mServer = &server;
  dropped.swap(mTasks);
}

void TaskQueue::Close(const Object& server) {
  std::deque<Action> dropped;
  const std::scoped_lock held(mLock);
  if (mServer != &server) return;
  mServer = nullptr;
  dropped.swap(mTasks);
}

bool TaskQueue::IsOpen() const {
  const std::scoped_lock held(mLock);
  return mServer != nullptr;
}

bool TaskQueue::Post(Action task) {
  const std::scoped_lock held(mLock);
  if (mServer) mTasks.push_back(std::move(task));
  return mServer != nullptr;
}

void TaskQueue::RunOne(const Object& server) {
  std::unique_lock held(mLock);
  if (mServer != &server || mTasks.empty()) return;
  const Action task = std::move(mTasks.front());
  mTasks.pop_front();
  held.unlock();
  if (task) task();
}

}  // namespace pellora
