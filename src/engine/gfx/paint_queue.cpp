#include "engine/gfx/paint_queue.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/run_local.h"

namespace pellora {
namespace {

/// Much of painting is one thread at a time in SDL's rasterisers, so more painters would mostly wait on each other
/// while taking cores from the game; two let a small picture pass a large one.
constexpr int kPainters = 2;

class Pool {
 public:
  Pool() {
    for (int i = 0; i < kPainters; ++i) mThreads.emplace_back([this] { Work(); });
  }

  ~Pool() {
    {
      const std::scoped_lock lock(mLock);
      mOpen = false;
      for (auto* queue : {&mJobs, &mAhead}) {
        for (const auto& job : *queue) {
          // One hurried lies in both queues, and may have been begun already.
          if (!job->begun) job->dropped = job->done = true;
        }
        queue->clear();
      }
    }
    mJobReady.notify_all();
    mJobDone.notify_all();
    for (std::thread& thread : mThreads) thread.join();
  }

  PaintQueue::Handle Post(Sprite sprite, glm::ivec2 size, bool ahead) {
    auto job = std::make_shared<PaintQueue::Job>();
    job->sprite = std::move(sprite);
    job->size = size;
    job->ahead = ahead;
    const std::scoped_lock lock(mLock);
    (ahead ? mAhead : mJobs).push_back(job);
    mJobReady.notify_one();
    return job;
  }

  void Hurry(const PaintQueue::Handle& job) {
    const std::scoped_lock lock(mLock);
    if (job->begun || job->done || !std::exchange(job->ahead, false)) return;
    // It stays in the queue of what is painted ahead too, where a painter that meets it again passes it by.
    mJobs.push_back(job);
    mJobReady.notify_one();
  }

  bool Idle(PaintQueue::Clock::time_point deadline) {
    std::unique_lock lock(mLock);
    return mJobDone.wait_until(lock, deadline, [&] { return mJobs.empty() && mAhead.empty() && mBusy == 0; });
  }

  bool Done(const PaintQueue::Job& job) {
    const std::scoped_lock lock(mLock);
    return job.done;
  }

  bool Wait(const PaintQueue::Job& job, PaintQueue::Clock::time_point deadline) {
    std::unique_lock lock(mLock);
    return mJobDone.wait_until(lock, deadline, [&] { return job.done; });
  }

 private:
  void Work() {
    std::unique_lock lock(mLock);
    while (true) {
      mJobReady.wait(lock, [this] { return !mOpen || !mJobs.empty() || !mAhead.empty(); });
      // SDL keeps an error text for each thread that has used it, and frees only those of its own threads.
      if (!mOpen) return SDL_TLSCleanup();
      // What a frame waits for goes before what is painted ahead.
      std::deque<PaintQueue::Handle>& queue = mJobs.empty() ? mAhead : mJobs;
      const PaintQueue::Handle job = std::move(queue.front());
      queue.pop_front();
      if (std::exchange(job->begun, true)) {
        mJobDone.notify_all();
        continue;
      }
      ++mBusy;
      lock.unlock();
      try {
        job->picture = job->sprite->Paint(job->size.x, job->size.y);
      } catch (...) {
        job->failure = std::current_exception();
      }
      lock.lock();
      --mBusy;
      job->done = true;
      mJobDone.notify_all();
    }
  }

  std::mutex mLock;
  std::condition_variable mJobReady;
  std::condition_variable mJobDone;
  std::deque<PaintQueue::Handle> mJobs;
  std::deque<PaintQueue::Handle> mAhead;
  int mBusy = 0;
  std::vector<std::thread> mThreads;
  bool mOpen = true;
};

RunLocal<Pool> gPool;

}  // namespace

PaintQueue::Handle PaintQueue::Post(Sprite sprite, glm::ivec2 size, bool ahead) {
  return gPool->Post(std::move(sprite), size, ahead);
}

void PaintQueue::Hurry(const Handle& job) { gPool->Hurry(job); }

bool PaintQueue::Idle(Clock::time_point deadline) { return gPool->Idle(deadline); }

bool PaintQueue::Done(const Job& job) { return gPool->Done(job); }

bool PaintQueue::Wait(const Job& job, Clock::time_point deadline) { return gPool->Wait(job, deadline); }

}  // namespace pellora
