#pragma once

#include "foundation/singleton.h"

namespace pellora {

/// The overlay that covers the game while it waits for a slow answer.
class LoadingDialog final : public MonoSingleton<LoadingDialog> {
 public:
  /// Appears after `_Delay` seconds and goes by itself `_DelayHide` seconds later. Ignored while it is visible.
  void Show(float _Delay, float _DelayHide);
  void Hide();

 private:
  void OnAwake() override { Hide(); }

  Timer DelayTimer_;
  Timer DelayHideTimer_;
};

}  // namespace pellora
