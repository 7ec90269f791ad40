#pragma once

#include "engine/ui/controls.h"
#include "ui/dialog_base.h"

// Dialogs that are complete, but that nothing in the game opens at present.

namespace pellora {

/// The end of a level. Its one button starts the board afresh.
class LevelEndDialog : public DialogBase {
 protected:
  void RestartBoard();
};

class FailedDialog final : public LevelEndDialog {
 public:
  static void ShowDialog() { Open<FailedDialog>("FailedDialog", kCanvas); }
  void OnClickRecove() { RestartBoard(); }
};

class SuccessDialog final : public LevelEndDialog {
 public:
  static void ShowDialog() { Open<SuccessDialog>("SuccessDialog", kCanvas); }
  void OnClickNextButton() { RestartBoard(); }
};

/// Offers a spin for a video, in config group "B".
class OneMoreTimeDialog final : public DialogBase {
 public:
  static void ShowDialog();

  void OnClickWatch();
  void OnClickedClose() { Hide(); }

  Ref<Button> adBtn;

 private:
  bool isAction_ = false;
};

/// A gift for a player who moves to the higher cash-out amount.
class ATBUpgradeDialog final : public DialogBase {
 public:
  static constexpr float kDollars = 10;
  static constexpr int kChips = 100000;

  static void ShowDialog() { Open<ATBUpgradeDialog>("20to100Dialog", kCanvas); }
  void OnClickClaim();

 private:
  bool Claimed_ = false;
};

class DailyRewardsDialog final : public DialogBase {
 public:
  static void ShowDialog();
};

/// Asks whether to play a video. It can be declined only after a moment.
class VideoPromptDialog : public DialogBase {
 public:
  void Show(Action play, Action discard);
  void OnPlayClicked();
  void OnCloseClicked();

  Ref<Node> discardButton;

 private:
  void SuperStart() override;

  Action playHandler, discardHandler;
};

class DiscardVideoDialog final : public VideoPromptDialog {
 public:
  static void ShowDialog(Action play, Action discard);
};

/// Announces a free spin over an effect, and leaves by itself.
class WinFreeDialog final : public DialogBase {
 public:
  static void ShowDialog();

  /// Seconds that it stays.
  float delayTime = 2;
};

/// The same without the effect.
class WinFreeAgainDialog final : public DialogBase {
 public:
  static void ShowDialog();

  float delayTime = 2;
};

}  // namespace pellora
