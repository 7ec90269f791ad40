#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/tween.h"

namespace pellora {

/// Resumes the run's routines when their waits are over, in the order in which they were started.
class Scheduler {
 public:
  static Scheduler& Get();

  Timer Start(const Component& host, Routine routine);
  /// Begins a frame: a timed wait from before this call may end in it.
  void BeginFrame() { ++mFrame; }
  void RunTimed() { Run(false); }
  void RunEndOfFrame() { Run(true); }
  void Clear() { mRoutines.clear(); }

  static bool IsLive(const RunningRoutine& running);

 private:
  void Run(bool endOfFrame);
  void Resume(RunningRoutine& running) const;

  std::vector<std::shared_ptr<RunningRoutine>> mRoutines;
  uint64_t mFrame = 0;
};

/// Advances the run's tweens, in the order in which they were started.
class TweenPlayer {
 public:
  static TweenPlayer& Get();

  Tween& Add(std::unique_ptr<Tween> tween);
  void Kill(const Object& targetOrId);
  void Advance();
  void Clear() { mTweens.clear(); }

 private:
  static void Advance(Tween& tween);

  std::vector<std::unique_ptr<Tween>> mTweens;
};

/// Frame times are not exact in binary, so a wait counts as over this many seconds early; 0.2 s is then 12 frames.
constexpr double kTimeTolerance = 1e-5;

}  // namespace pellora
