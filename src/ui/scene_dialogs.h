#pragma once

#include "engine/core/event.h"
#include "engine/ui/text.h"
#include "ui/dialog_base.h"

namespace pellora {

/// Says how much is missing for a machine, in the part "less_coin" or "less_dollar".
class FailBuySceneDialog final : public DialogBase {
 public:
  static void ShowDialog(int unlockType, int sceneIndex);

  void OnCloseClicked();

  Ref<Text> mCoinLabel, mCashLabel;

 private:
  int mSceneIndex = 0;
};

/// Offers a machine for sale.
class UnLockSceneDialog final : public DialogBase {
 public:
  static UnLockSceneDialog& ShowDialog(int sceneIndex);
  /// Raised with the scene's number whenever one is bought, here or in the carousel.
  static Event<int>& OnSceneUnlocked();

  void OnClickBuy();

  int mUnlockIndex = 1;
  bool mIsUnlocked = false;
  /// Raised by the buy button, whether or not the balance was enough.
  Event<> mCallBack;
};

}  // namespace pellora
