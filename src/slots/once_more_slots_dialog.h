#pragma once

#include "ui/dialog_base.h"

namespace pellora {

/// Offers one more spin, which will pay, for a video.
class OnceMoreSlotsDialog final : public DialogBase {
 public:
  /// Opens only for players who have the offer switched on, and never twice.
  static void ShowDialog();

  void OnClickOk();
};

}  // namespace pellora
