#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pellora {

/// Removes any piece that has got to where no edge can reach it, so that nothing stays stuck or falls for ever.
class SafetyNet final : public Component {
 public:
  /// Whether a piece in play may have its centre at that world position.
  std::function<bool(Vec3)> allows;

 private:
  void Start() override;
  void Sweep();
};

}  // namespace pellora
