#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pellora {

/// Writes down each change of focus that the game is told of.
class FocusWitness final : public Component {
 public:
  explicit FocusWitness(std::vector<bool>& told) : mTold(told) {}

 private:
  void OnApplicationFocus(bool focused) override { mTold.push_back(focused); }

  std::vector<bool>& mTold;
};

}  // namespace pellora
