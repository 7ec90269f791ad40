#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "ui/dialog_base.h"

namespace pellora {

/// Asks for one to five stars: a good rating goes to the store, a poor one to the feedback form.
class RateFiveStarDialog final : public DialogBase {
 public:
  /// Opens at most once a day, never for an organic player, and never again after a good rating.
  static void ShowDialog();

  void OnClickStar1() { OnClickStar(1); }
  void OnClickStar2() { OnClickStar(2); }
  void OnClickStar3() { OnClickStar(3); }
  void OnClickStar4() { OnClickStar(4); }
  void OnClickStar5() { OnClickStar(5); }
  void OnClickRate();
  void OnCloseClicked();

  /// The lit stars, from left to right.
  std::vector<Ref<Image>> stars;
  /// The rating chosen so far.
  int defaultStars = 2;

 private:
  void OnClickStar(int star);
  void Update() override;
  void OnHidedOver() override;
};

/// Asks what was wrong.
class FeedbackDialog final : public DialogBase {
 public:
  static void ShowDialog(int star);

  void OnClickSubmit();
  void OnClickClose();

  Ref<InputField> inputField;
};

}  // namespace pellora
