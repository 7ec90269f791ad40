#pragma once

#include "ui/dialog_base.h"

namespace pellora {

/// The gift for a player who comes back after a day away.
class OneDollarDialog final : public DialogBase {
 public:
  /// Opens only when the gift is due.
  static void ShowDialog();

  void OnClaimClicked();

 private:
  void OnHidedOver() override;
};

}  // namespace pellora
