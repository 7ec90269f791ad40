#pragma once

#include <memory>

#include "engine/ui/text.h"
#include "ui/dialog_base.h"

namespace pellora {

class Arrival;
class Skeleton;

/// Shows how full the piggy bank is, and offers the video that opens a full one.
class PigDialog final : public DialogBase {
 public:
  static void ShowDialog();

  void OnClickWatch();

  Ref<Text> textPrecent;
  Ref<Image> barImage;
  /// Shown when the bank is full, and while it is not.
  Ref<Node> recBtn, recText;
  Ref<Node> noRecBtn, noRecText;

 private:
  void SuperAwake() override;
  bool ShowNativeIfShowed() const override { return true; }
  void OnRefreshPigNum();
};

/// Breaks the piggy bank open and pays its prize.
class PigReceiveDialog final : public DialogBase {
 public:
  static constexpr float kDollarPrize = 1;
  static constexpr int kChipPrize = 10000;

  static void ShowDialog();
  /// Draws the prize: true for the dollar, which grows rarer as the balance grows.
  static bool IsDollars();

  void OnClickReceived();

  /// The two prizes, placed at scale 0.
  Ref<Node> ImageDollar, ImageGold;
  /// What the bank is seen to hold as it bursts; only the drawn prize's is shown.
  Ref<Node> TreasureDollar, TreasureGold;

 private:
  void SuperAwake() override;
  void SuperStart() override;
  void OnAnimationComplete();

  Ref<Skeleton> skeGraphic;
  bool mIsDollar = false;
  bool mIsGet = false;
  /// The prize, credited when the bank opens; its flights bring it to the counter once it is taken.
  std::shared_ptr<Arrival> mPrize;
};

}  // namespace pellora
