#pragma once

#include <mutex>

#include "engine/core/run_local.h"
#include "engine/scene/component.h"

namespace pellora {

/// Base of a plain object that exists once per run, made on first use. Any thread may ask for it.
template <class T>
class Singleton : public Object {
 public:
  static T& Instance() {
    static std::mutex lock;
    static RunLocal<T> instance;
    const std::scoped_lock held(lock);
    return *instance;
  }
};

/// Base of a scene object that exists once. One that wakes later takes the place of the earlier.
template <class T>
class MonoSingleton : public Component {
 public:
  /// None before one has woken and after it is gone.
  static T* Instance() { return static_cast<T*>(Current().Get()); }

 protected:
  virtual void OnAwake() {}

  void Awake() final {
    Current() = this;
    OnAwake();
  }

 private:
  static Ref<Component>& Current() {
    static RunLocal<Ref<Component>> current;
    return *current;
  }
};

}  // namespace pellora
