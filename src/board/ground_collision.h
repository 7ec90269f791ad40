#pragma once

#include "engine/scene/component.h"

namespace pellora {

/// A losing edge: whatever touches its solid collider leaves the board and pays nothing.
class GroundCollision final : public Component {
 private:
  void OnCollisionEnter(Node& other) override;
};

}  // namespace pellora
