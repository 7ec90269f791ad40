#pragma once

#include "engine/ui/text.h"
#include "ui/dialog_base.h"

namespace pellora {

/// For a player with no videos left today: the wait for the next daily refill, a refill for cash, and the offerwall.
class NoSpinDialog final : public DialogBase {
 public:
  /// Dollars for a refill, in both config groups.
  static constexpr float kPrice = 0.1f;

  static void ShowDialog();

  void OnCloseClicked();
  void OnBuy();
  void OnTapjoyClicked();

  Ref<Text> hourLabel, minLabel, secondsLabel;
  Ref<Node> TapjoyGo_;

 private:
  void SuperAwake() override;
  void SuperStart() override { UpdateTime(); }
  void Update() override;
  void UpdateTime();

  /// Seconds since the countdown was refreshed.
  float timeClock = 0;
};

}  // namespace pellora
