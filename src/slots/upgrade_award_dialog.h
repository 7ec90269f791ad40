#pragma once

#include "engine/ui/controls.h"
#include "ui/dialog_base.h"

namespace pellora {

/// The summary of a fever, with the offer to pay it again for a video.
class UpgradeAwardDialog final : public DialogBase {
 public:
  /// `closeHandler` gets `reelValue` when the player declines. Answers false when a summary is open already.
  static bool ShowDialog(std::function<void(int)> closeHandler, int reelValue);
  static bool IsOpen();

  void OnClickWatch();
  void OnClickedClose();

  Ref<Button> adBtn, CloseBtn_;
  Ref<Text> DollarLabel_, ChipLabel_, NumLabel_;

 private:
  void Show(std::function<void(int)> closeHandler, int reelValue);
  void OnHidedOver() override { DelayTimer_.Stop(); }

  bool isAction_ = false;
  std::function<void(int)> mCloseHandler;
  int mReelValue = 1;
  Timer DelayTimer_;
};

}  // namespace pellora
