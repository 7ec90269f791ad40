#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "ui/dialog_base.h"

namespace pellora {

/// Says how much the player lacks. It opens over pages that cover the banner, so the banner stays hidden after it.
class ShortageDialog : public DialogBase {
 public:
  void OnCloseClicked();

  Ref<Text> mLakeLabel;

 protected:
  void Fill(std::string lake, Action handler);

 private:
  bool ShowBannerAfterHide() const override { return false; }

  Action mCloseHandler;
};

class NoCashDialog final : public ShortageDialog {
 public:
  static void ShowDialog(float lake, Action handler = {});
};

class NoCoinDialog final : public ShortageDialog {
 public:
  static void ShowDialog(int lake, Action handler = {});
};

/// Says that a task has nothing to redeem.
class NoTaskDialog final : public DialogBase {
 public:
  static void ShowDialog();

 private:
  void OnHidedOver() override;
  bool ShowBannerAfterHide() const override { return false; }
};

/// Says that the network cannot be reached.
class NonetDialog final : public DialogBase {
 public:
  static void ShowDialog();
};

/// The page that explains the game by the rules of the player's config group.
class InfoDialog final : public DialogBase {
 public:
  /// `handler` runs when the player returns.
  static void ShowDialog(Action handler = {});

  void Show(Action onReturn);
  void OnClickReturn();

  std::vector<Ref<Node>> ForGroupB_;
  std::vector<Ref<Node>> ForGroupA_;

 private:
  void SuperStart() override;
  bool ShowBannerAfterHide() const override { return false; }

  Action handler;
};

}  // namespace pellora
