/*
 * Runs coroutines on behalf of components. Start resumes a routine at once, up to its first wait,
 * and Resume notes what it waits for; later Run passes resume it when that wait is over. Stopping
 * only makes IsLive false, and the end of a Run pass drops the dead entries.
 */
#include "engine/scene/routine.h"

#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace pellora {

struct RunningRoutine {
  Routine routine;
  Ref<const Component> host;
  int hostActivation;
  bool ended = false;
  bool waitsForEndOfFrame = false;
  /// The frame in which its wait began, and the game time at which it ends.
  uint64_t waitFrame = 0;
  double due = 0;
};

Timer::operator bool() const {
  const auto running = mRoutine.lock();
  return running && Scheduler::IsLive(*running);
}

void Timer::Stop() const {
  if (const auto running = mRoutine.lock()) running->ended = true;
}

Scheduler& Scheduler::Get() {
  static RunLocal<Scheduler> scheduler;
  return *scheduler;
}

bool Scheduler::IsLive(const RunningRoutine& running) {
  // A routine belongs to one activation of its node: once mActivation differs from the copy taken
  // in Start, it counts as dead.
  return !running.ended && running.host && running.host->node().mActivation == running.hostActivation;
}

Timer Scheduler::Start(const Component& host, Routine routine) {
  if (!host.Alive() || !host.node().ActiveInHierarchy()) return {};
  const auto running =
      std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), host, host.node().mActivation});
  // Listed before its first step, so routines started in that step come after it.
  mRoutines.push_back(running);
  Resume(*running);
  return Timer(running);
}

void Scheduler::Resume(RunningRoutine& running) const {
  const auto handle = running.routine.mHandle;
  handle.resume();
  const Routine::promise_type& promise = handle.promise();
  if (promise.failure) World::Protect([&] { std::rethrow_exception(promise.failure); });
  // Keeps a stop that the routine asked for while it ran.
  running.ended = running.ended || handle.done();
  running.waitsForEndOfFrame = promise.wait.endOfFrame;
  running.waitFrame = mFrame;
  running.due = Time::Now() + promise.wait.seconds - kTimeTolerance;
}

void Scheduler::Run(bool endOfFrame) {
  // Routines that start during the pass have had their turn.
  // NOLINTNEXTLINE(modernize-loop-convert): a routine may start others, which adds to the list.
  for (size_t i = 0, count = mRoutines.size(); i < count; ++i) {
    // Refers to the shared object, not to the list slot, which may move when the list grows.
    RunningRoutine& running = *mRoutines[i];
    if (running.waitsForEndOfFrame != endOfFrame || !IsLive(running)) continue;
    // A wait of 0 s is due at once, so the frame test is what holds it back until the next frame.
    if (endOfFrame || (running.waitFrame < mFrame && Time::Now() >= running.due)) Resume(running);
  }
  std::erase_if(mRoutines, [](const auto& running) { return !IsLive(*running); });
}

}  // namespace pellora
