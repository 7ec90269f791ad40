#pragma once

#include <vector>

#include "engine/core/run_local.h"
#include "engine/scene/component.h"

namespace pellora {

/// A component whose running instances can be listed without searching the scene.
template <class T>
class Listed : public Component {
 public:
  /// In the order of enabling.
  static const std::vector<T*>& Running() { return List(); }

 private:
  static std::vector<T*>& List() {
    static RunLocal<std::vector<T*>> list;
    return *list;
  }
  void OnEnable() final { List().push_back(static_cast<T*>(this)); }
  void OnDisable() final { std::erase(List(), static_cast<T*>(this)); }
};

}  // namespace pellora
