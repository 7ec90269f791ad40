#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace pellora {

/// The scene object through which other threads hand work to the game. It runs one task a frame, oldest first.
class MainThread final : public Component {
 public:
  /// Any thread. With no MainThread in the scene, the task is dropped with a log line.
  static void PostTask(Action task);
  template <class Arg, class Handler>
  static void PostTask(Arg arg, Handler handler) {
    PostTask([arg = std::move(arg), handler = std::move(handler)]() mutable { handler(arg); });
  }

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace pellora
