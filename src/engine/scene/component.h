#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace pellora {

class Node;

/// A behaviour of a scene object. The engine calls the hooks; one that throws is logged and the frame goes on.
class Component : public Object {
 public:
  /// The object that carries this component. Not available in the constructor.
  Node& node() const { return *mNode; }

  bool Enabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the scene.
  bool IsRunning() const { return mRunning; }

  /// Runs the routine at once up to its first wait. It stops when the object is deactivated or destroyed, and an
  /// inactive object starts none.
  Timer StartRoutine(Routine routine);
  /// Calls `action`, if there is one, once after that much game time.
  Timer After(float seconds, Action action);
  /// Calls `action`, if there is one, at the end of every period of game time.
  Timer Every(float seconds, Action action);

 protected:
  /// Once, when the object is first active in the scene, enabled or not.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first Update.
  virtual void Start() {}
  /// Before each physics step.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component that woke.
  virtual void OnDestroy() {}
  /// This object's collider began to touch that of `other`.
  virtual void OnCollisionEnter([[maybe_unused]] Node& other) {}
  /// This object's collider began to overlap that of `other`, and one of the two is a trigger.
  virtual void OnTriggerEnter([[maybe_unused]] Node& other) {}
  virtual void OnApplicationFocus([[maybe_unused]] bool focused) {}
  /// A message by name (Node::SendMessage).
  virtual void OnMessage([[maybe_unused]] std::string_view name, [[maybe_unused]] const std::string& argument) {}

 private:
  friend class Node;
  friend class World;

  /// Brings the component in line with its flags, calling the hooks that are due.
  void Refresh();

  Node* mNode = nullptr;
  bool mEnabled = true;
  bool mAwake = false;
  bool mStarted = false;
  bool mRunning = false;
  bool mListed = false;
};

}  // namespace pellora
