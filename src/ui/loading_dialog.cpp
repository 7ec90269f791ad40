/*
 * Shows the overlay after a delay and takes it down by a second timer, which starts only once the
 * overlay appears.
 */
#include "ui/loading_dialog.h"

#include "foundation/putils.h"

namespace pellora {

void LoadingDialog::Show(float _Delay, float _DelayHide) {
  if (node().ActiveSelf()) return;
  // Cancels an appearance still pending, so the latest call's delays count.
  Hide();
  const auto appear = [this, _DelayHide] {
    node().SetActive(true);
    DelayHideTimer_ = PUtils::SetTimeout(_DelayHide, Guarded([this] { Hide(); }));
  };
  DelayTimer_ = PUtils::SetTimeout(_Delay, Guarded(appear));
}

void LoadingDialog::Hide() {
  PUtils::ClearTimeout(DelayTimer_);
  PUtils::ClearTimeout(DelayHideTimer_);
  node().SetActive(false);
}

}  // namespace pellora
