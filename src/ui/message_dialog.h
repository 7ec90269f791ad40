#pragma once

#include <string>

#include "engine/ui/text.h"
#include "ui/dialog_base.h"

namespace pellora {

/// The message box of the whole game.
class MessageDialog final : public DialogBase {
 public:
  /// `handler` runs when OK is pressed. While a box with a non-zero key is open, no other with that key opens.
  static void ShowDialog(const std::string& message, Action handler = {}, int uniqueKey = 0, bool showBanner = true);
  /// A box that can also be closed, in which case `onOk` does not run.
  static void Ask(const std::string& question, Action onOk, bool showBanner);

  void OnClickOk();

  Ref<Text> msgLabel;
  /// Inactive, except in a question.
  Ref<Node> closeGo;

 private:
  static MessageDialog& OpenBox(const std::string& message, Action handler, bool showBanner);

  void OnHidedOver() override;
  bool ShowBannerAfterHide() const override { return mShowBannerAfterHide; }

  Action callback;
  int _uniqueKey = 0;
  bool mShowBannerAfterHide = true;
};

}  // namespace pellora
