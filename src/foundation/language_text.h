#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pellora {

/// Fills its object's text from the text table when it wakes.
class LanguageText final : public Component {
 public:
  /// Such as "@20064".
  std::string key;

 private:
  void Awake() override;
};

}  // namespace pellora
