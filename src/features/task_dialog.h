#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/ui/controls.h"
#include "features/shop_page.h"
#include "ui/dialog_base.h"
#include "ui/scroll_view2.h"

namespace pellora {

/// The dots below a paged view. Their toggles share a group, which switches the others off.
class Pagination final : public Component {
 public:
  void SelectPage(int index);
  int SelectedIndex() const { return CurIndex_; }

  std::vector<Ref<Toggle>> toggles;

 private:
  int CurIndex_ = 0;
};

/// The Redeem hub: the cash-out offers and tasks, the coin shop and the scene shop, a swipe apart.
class TaskDialog final : public DialogBase {
 public:
  /// The open hub, or none.
  static TaskDialog* Singleton();
  static void ShowDialog();

  void Hide() { HideAtOnce(); }
  /// Fills both shop pages, and shows the balances as they now are.
  void InitializeShop();

  void OnAmazonClicked();
  void OnPaypalClicked();
  void OnClick777();
  void OnClick777Cash();
  void OnClickColl();
  void OnClickCollCash();
  void ShowTip();
  void HideTip();
  void OnToggle1StateChanged(bool) {}
  void OnToggle2StateChanged(bool) {}
  void OnToggle3StateChanged(bool) {}

  // The gift card, which is paid in chips, and PayPal, which is paid in dollars.
  Ref<Text> amazonDescLabel, amazonLimitLabel, amazonOutLabel, amazonNumLabel;
  Ref<Text> paypalDescLabel, paypalLimitLabel, paypalOutLabel, paypalNumLabel;
  Ref<Text> task777DescLabel, taskFruitDescLabel;
  /// The kinds of fruit held.
  Ref<Text> mChallengLabel;
  Ref<Text> currencyName1, currencyName2, currencyName3, currencyName4;
  Ref<Image> amazonBar, paypalBar, fruitBar;
  /// The balances above the pages.
  Ref<Text> chipsLabel, dollarsLabel;

  /// The tips of the redeem page and of the shops.
  Ref<Node> mTip, ShopTip_;

  Ref<Node> scvContent, panelRedeem, panelCoin, panelScene;
  Ref<ScrollView2> view2;
  Ref<Pagination> pagination1, pagination2;
  Ref<ShopPage> coinPage, scenePage;

 private:
  void SuperAwake() override;
  void SuperStart() override;
  /// The balances and bars follow what is won and spent while the hub is open.
  void Update() override;
  void OnHidedOver() override;

  void ShowOffers();
  void ShowBalances();
  /// What the labels and bars show: chips, cents and fruit kinds.
  std::tuple<int, std::int64_t, int> Balances() const;
  /// `offer` is an index of GServer::CashOutFiles.
  void StartCashout(int offer);
  static void OpenURL();

  Ref<Pagination> pagination;
  Ref<Node> ShowingTip_;
  std::tuple<int, std::int64_t, int> mShown{-1, -1, -1};
};

}  // namespace pellora
