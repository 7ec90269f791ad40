#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace pellora {

namespace detail {
void ResetWithRun(std::function<void()> reset);
}

/// A static whose value belongs to one run of the game: it is made on first use and dropped when the run ends, so a
/// process can quit and relaunch. First use must not race with another use of the same variable.
template <class T>
class RunLocal {
 public:
  RunLocal() : mMake([] { return std::make_shared<T>(); }) {}
  explicit RunLocal(T initial) : mMake([initial] { return std::make_shared<T>(initial); }) {}

  T& operator*() {
    if (!mValue) {
      mValue = mMake();
      detail::ResetWithRun([this] { std::exchange(mValue, nullptr); });
    }
    return *mValue;
  }
  T* operator->() { return &**this; }

 private:
  std::function<std::shared_ptr<T>()> mMake;
  std::shared_ptr<T> mValue;
};

/// Drops every RunLocal value, newest first. The engine calls it when a run begins and when it ends.
void ResetRunLocals();

}  // namespace pellora
