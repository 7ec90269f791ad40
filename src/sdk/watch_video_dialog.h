#pragma once

#include "engine/ui/controls.h"
#include "ui/spare_dialogs.h"

namespace pellora {

/// Offers a player who is out of energy a refill, for a video or for cash.
class WatchVideoDialog final : public DialogBase {
 public:
  /// Never opens twice. With no videos left today, the no-spin dialog opens in its place.
  static void ShowDialog();

  void OnClickWatch();
  void OnClickBuy();
  void OnClickFree();
  void OnClickedClose();

  Ref<Button> adBtn;
  Ref<Text> mRemainedLabel;
  Ref<Button> FreeBtn_;
  Ref<Text> BuyPriceLabel_;
  Ref<Button> BuyButton_;
  Ref<Text> DescLabel_;

 private:
  void SuperStart() override;
  bool ShowNativeIfShowed() const override { return true; }

  bool Clicked_ = false;
};

class AdsVideoDialog final : public VideoPromptDialog {
 public:
  static void ShowDialog(Action play, Action discard);
};

}  // namespace pellora
