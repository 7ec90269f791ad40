#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace pellora {

/// What a routine waits for. Make one with Seconds, NextFrame or EndOfFrame.
struct Wait {
  float seconds = 0;
  bool endOfFrame = false;
};

/// Waits for game time to pass; at least until the next frame.
inline Wait Seconds(float seconds) { return {seconds, false}; }
inline Wait NextFrame() { return {}; }
/// Waits until after the late updates: of this frame if they are still to come, otherwise of the next.
inline Wait EndOfFrame() { return {0, true}; }

/// A coroutine that a component hosts (Component::StartRoutine). Write it as a member function and take its arguments
/// by value: a coroutine outlives the references and lambda captures it was given.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, nullptr)) {}
  ~Routine() {
    if (mHandle) mHandle.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> handle) : mHandle(handle) {}

  std::coroutine_handle<promise_type> mHandle;
};

struct RunningRoutine;

/// The handle of a started routine or timer. It is false when empty and once the routine has ended or was stopped.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::weak_ptr<RunningRoutine> routine) : mRoutine(std::move(routine)) {}

  explicit operator bool() const;
  /// The routine never runs again. A routine may stop itself.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> mRoutine;
};

}  // namespace pellora
