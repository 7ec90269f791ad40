#pragma once

#include "engine/ui/text.h"
#include "ui/flight.h"

namespace pellora {

/// A banner that rises from below the screen and vanishes.
class EffectDrop final : public Flight {
 public:
  /// Only `pos.x` is used.
  void Init(Vec2 pos, Action handler = {}) {
    Enter(pos.x).OnComplete(*this, [this, handler] { Finish(handler); });
  }

  Ref<Image> mSprite;
  Ref<Text> text;
};

}  // namespace pellora
