#include "engine/core/workers.h"

#include <SDL_thread.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace pellora {
namespace {

constexpr int kThreadCount = 4;
/// How long Stop lets jobs run on; the rest of its 2 seconds is for them to notice that they are cancelled.
constexpr std::chrono::milliseconds kGrace{1500};

/// Not a RunLocal: other threads may post before, between and after runs.
struct Pool {
  bool Idle() const { return jobs.empty() && running == 0; }

  std::mutex lock;
  std::condition_variable jobReady;
  std::condition_variable jobDone;
  std::deque<Action> jobs;
  std::vector<std::thread> threads;
  int running = 0;
  bool open = false;
  /// The threads leave the jobs in the queue: lockstep, in the middle of a frame.
  bool held = false;
  std::atomic<bool> cancelled = false;
} gPool;

void Run(Action job) {
  try {
    job();
  } catch (const std::exception& failure) {
    log::Error(fmt::format("A worker's job failed: {}", failure.what()));
  }
}

void Work() {
  std::unique_lock lock(gPool.lock);
  while (true) {
    gPool.jobReady.wait(lock, [] { return !gPool.open || (!gPool.held && !gPool.jobs.empty()); });
    // SDL keeps an error text for each thread that has used it, and frees only those of its own threads.
    if (!gPool.open) return SDL_TLSCleanup();
    Action job = std::move(gPool.jobs.front());
    gPool.jobs.pop_front();
    ++gPool.running;
    lock.unlock();
    Run(std::move(job));
    lock.lock();
    --gPool.running;
    gPool.jobDone.notify_all();
  }
}

}  // namespace

void Workers::Post(Action job) {
  std::scoped_lock lock(gPool.lock);
  if (!gPool.open) return;
  gPool.jobs.push_back(std::move(job));
  gPool.jobReady.notify_one();
}

bool Workers::Cancelled() { return gPool.cancelled; }

void Workers::Start(Mode mode) {
  std::scoped_lock lock(gPool.lock);
  gPool.open = true;
  gPool.held = mode == Mode::Lockstep;
  gPool.cancelled = false;
  for (int i = 0; i < (gPool.held ? 1 : kThreadCount); ++i) gPool.threads.emplace_back(Work);
}

void Workers::EndFrame() {
  std::unique_lock lock(gPool.lock);
  if (!gPool.held || gPool.jobs.empty()) return;
  gPool.held = false;
  gPool.jobReady.notify_one();
  gPool.jobDone.wait(lock, [] { return gPool.Idle(); });
  gPool.held = true;
}

void Workers::Stop() {
  std::deque<Action> dropped;
  std::vector<std::thread> threads;
  {
    std::unique_lock lock(gPool.lock);
    gPool.held = false;
    gPool.jobReady.notify_all();
    gPool.jobDone.wait_for(lock, kGrace, [] { return gPool.Idle(); });
    gPool.open = false;
    gPool.cancelled = true;
    dropped.swap(gPool.jobs);
    threads.swap(gPool.threads);
    gPool.jobReady.notify_all();
  }
  for (std::thread& thread : threads) thread.join();
}

}  // namespace pellora
