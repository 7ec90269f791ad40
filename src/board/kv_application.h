#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace pellora {

/// The frame of the one application object, which outlives scene loads and receives the native messages.
class KVApplication : public Component {
 public:
  static KVApplication* AppInstance();
  static Event<>& onApplicationDidEnterBackground();
  static Event<>& onApplicationWillEnterForeground();

  void Native_Callback(const std::string& param);
  virtual void ApplicationDidEnterBackground() { onApplicationDidEnterBackground()(); }
  virtual void ApplicationWillEnterForeground() { onApplicationWillEnterForeground()(); }

 protected:
  /// Throws when there is an application object already.
  virtual void SuperOnAwake();
  virtual void SuperOnStart() { OnApplicationStart(); }
  virtual void SuperLateUpdate() {}
  virtual void OnApplicationStart() {}

 private:
  void Awake() final;
  void Start() final { SuperOnStart(); }
  void LateUpdate() final { SuperLateUpdate(); }
  void OnMessage(std::string_view name, const std::string& argument) final;
};

}  // namespace pellora
