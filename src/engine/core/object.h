#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace pellora {

using Action = std::function<void()>;

/// Anything that can die while callbacks still point at it. Handles, listeners and tweens watch its life.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  bool Alive() const { return mLife != nullptr; }
  std::weak_ptr<const void> Life() const { return mLife; }

  /// Wraps a callback so that it does nothing once this object is gone. The wrapper may be copied to any thread, and
  /// must be called on the main one.
  template <class Callback>
  auto Guarded(Callback callback) const {
    return [life = Life(), callback = std::move(callback)](auto&&... args) mutable {
      if (!life.expired()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  friend class World;

  /// Makes every handle read as empty ahead of the object's deletion.
  void Expire() { mLife.reset(); }

  std::shared_ptr<const void> mLife = std::make_shared<char>();
};

/// A weak handle: it reads as empty once its object is gone. Going through an empty handle throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::convertible_to<T*> Pointer>
  Ref(Pointer object) : mObject(object) {
    if (object) mLife = object->Life();
  }
  template <class U>
  requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

  T* Get() const { return mLife.expired() ? nullptr : mObject; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (mLife.expired()) throw std::logic_error("a scene reference is unset or its object is gone");
    return *mObject;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* mObject = nullptr;
  std::weak_ptr<const void> mLife;
};

}  // namespace pellora
