#pragma once

#include "engine/scene/component.h"

namespace pellora::KvSdk::Utils {

/// The SDK's own queue of tasks for the main thread, one a frame. Unlike the game's, it keeps to the first object.
class MainThread final : public Component {
 public:
  /// Any thread.
  static void PostTask(Action task);

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace pellora::KvSdk::Utils
