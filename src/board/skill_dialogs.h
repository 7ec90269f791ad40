#pragma once

#include "engine/ui/controls.h"
#include "ui/dialog_base.h"

namespace pellora {

/// Offers a skill: free while a free use is left, then for a video, and to organic players also for cash.
class SkillDialog : public DialogBase {
 public:
  /// What tells one skill's dialog from the other's.
  struct Kind;

  /// For cash.
  void OnClickBuy();
  /// For a video.
  void OnClickFree();
  /// The free use.
  void OnClickFree2();
  void OnCloseClicked();

  Ref<Button> mBuyButton, mPayButton, mFreeButton, adBtn;
  /// The skill's uses and the videos that are left today.
  Ref<Text> mRemainedLabel, mNumLabel_;
  Ref<Text> BuyPriceLabel_;

 protected:
  explicit SkillDialog(const Kind& kind) : mKind(kind) {}
  static void ShowDialog(const Kind& kind, int freeNum, Action handler);

 private:
  void SuperStart() override;
  void OnHidedOver() override;
  bool ShowNativeIfShowed() const override { return true; }

  const Kind& mKind;
  Action mSkillHandler;
  bool Clicked_ = false;
};

class SkillShakeDialog final : public SkillDialog {
 public:
  SkillShakeDialog();
  static void ShowDialog(int freeNum, Action handler);
};

class SkillWallDialog final : public SkillDialog {
 public:
  SkillWallDialog();
  static void ShowDialog(int freeNum, Action handler);
};

}  // namespace pellora
