#pragma once

#include "engine/ui/controls.h"
#include "ui/dialog_base.h"

namespace pellora {

/// Offers a new version. Without its close button it cannot be dismissed.
class UpdateDialog final : public DialogBase {
 public:
  /// `handler` is told whether the player chose the upgrade.
  static void ShowDialog(bool showClose, std::function<void(bool)> handler);

  void OnCloseClicked();
  void OnUpgradeClicked();

  Ref<Button> closeBtn;

 private:
  std::function<void(bool)> handler;
};

}  // namespace pellora
