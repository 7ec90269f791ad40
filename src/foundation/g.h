#pragma once

#include <utility>

#include "foundation/singleton.h"

namespace pellora {

/// The scene object that hosts delays which do not depend on the game scene. They run in game time.
class G final : public MonoSingleton<G> {
 public:
  void Delay(float seconds, Action handler) { SetTimeout(seconds, std::move(handler)); }
  Timer SetTimeout(float seconds, Action handler) { return After(seconds, std::move(handler)); }
  void ClearTimeout(const Timer& timer) { timer.Stop(); }
};

}  // namespace pellora
