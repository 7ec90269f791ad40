/*
 * Turns a component's flags and its object's activity into hook calls, and builds timers from
 * routines. SetEnabled and the node's own changes all end in Refresh, which calls only the hooks
 * that are due.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace pellora {
namespace {

Routine CallOnce(float seconds, Action action) {
  co_await Seconds(seconds);
  if (action) action();
}

Routine CallRepeatedly(float seconds, Action action) {
  for (;;) {
    co_await Seconds(seconds);
    // Protected at each call, so an action that throws does not end the repetition.
    if (action) World::Protect(action);
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  mEnabled = enabled;
  Refresh();
}

Timer Component::StartRoutine(Routine routine) { return Scheduler::Get().Start(*this, std::move(routine)); }
Timer Component::After(float seconds, Action action) { return StartRoutine(CallOnce(seconds, std::move(action))); }

Timer Component::Every(float seconds, Action action) {
  return StartRoutine(CallRepeatedly(seconds, std::move(action)));
}

void Component::Refresh() {
  // Before it is attached, a component only stores its flag; Node::Attach refreshes it later.
  if (!mNode) return;
  if (!mAwake && mNode->ActiveInHierarchy()) {
    // Set before the hook, so a Refresh from within Awake does not wake it twice. mRunning below
    // follows the same rule.
    mAwake = true;
    World::Protect([this] { Awake(); });
  }
  // Awake may have deactivated the object, or disabled this component.
  const bool shouldRun = mEnabled && mNode->ActiveInHierarchy();
  if (shouldRun == mRunning) return;
  mRunning = shouldRun;
  if (mRunning) World::Get().List(*this);
  World::Protect([this] { mRunning ? OnEnable() : OnDisable(); });
}

}  // namespace pellora
