#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace pellora {

/// The winning edge: a piece that touches its solid collider is paid out and leaves the board.
class ScoreCollision : public Component {
 public:
  /// Raised with the item id of every piece that is won.
  static Event<const std::string&>& OnGetItem();

 protected:
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  /// For each piece that is won, after it was valued and before it is destroyed.
  virtual void OnObjectDrop([[maybe_unused]] Node& other) {}

 private:
  void Start() final { OnStart(); }
  void Update() final { OnUpdate(); }
  void OnCollisionEnter(Node& other) final;
};

}  // namespace pellora
