/*
 * Runs the hub that shows the cash-out offers beside the two shop pages. The offer texts are set
 * once at the start, while Update compares the balances with those last shown and redraws labels
 * and bars when they differ. A click on an offer leads to the cash-out when the balance covers it,
 * and otherwise to a dialog with the shortfall. Organic players get another page order, and their
 * cash-out goes to a web page. The open hub is kept per run, so that a shop purchase can refresh
 * it.
 */
#include "features/task_dialog.h"

#include <algorithm>

#include "backend/cashout_dialogs.h"
#include "backend/gserver.h"
#include "engine/core/run_local.h"
#include "features/challeng_dialog.h"
#include "features/collection_data.h"
#include "foundation/common.h"
#include "foundation/const.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "platform/percent_encoding.h"
#include "platform/services.h"
#include "sdk/third_party_helper.h"
#include "tables/strings_template.h"
#include "ui/notices.h"

namespace pellora {
namespace {

/// The places of the three pages within the scrolled content.
const Vec2 kFirstPage{0, -457.5f}, kSecondPage{720, -457.5f}, kThirdPage{1440, -457.5f};

RunLocal<Ref<TaskDialog>> openHub;

const CashOutFile& GiftCard() { return GServer::GetInstance().CashOutFiles().at(GServer::kChipOffer); }
const CashOutFile& PayPal() { return GServer::GetInstance().CashOutFiles().at(GServer::kDollarOffer); }
// Cut to whole chips, so that the offer compares with the chip balance, which is an int.
int GiftCardChips() { return static_cast<int>(GiftCard().InAmount); }

// The fill stays between 0 and 1: 2,500 of 10,000 gives 0.25, and 12,000 of 10,000 gives 1.
void ShowProgress(Image& bar, double reached, double goal) {
  bar.fillAmount = static_cast<float>(std::clamp(reached / goal, 0.0, 1.0));
}

}  // namespace

void Pagination::SelectPage(int index) {
  CurIndex_ = index;
  // An index without a dot is still remembered, but switches nothing.
  if (index >= 0 && index < std::ssize(toggles)) toggles[index]->SetOn(true);
}

TaskDialog* TaskDialog::Singleton() { return openHub->Get(); }

void TaskDialog::ShowDialog() {
  ThirdPartyHelper::TrackEvent("task_dialog_show");
  Open<TaskDialog>("taskDialog", kDialogNode).node().Stretch();
}

void TaskDialog::SuperAwake() {
  DialogBase::SuperAwake();
  *openHub = *this;
}

void TaskDialog::SuperStart() {
  ShowOffers();

  // Has to come before the two handlers, which are bound to the component it points to.
  pagination = pagination1;
  view2->OnSelectedItemChanged.Add(*pagination, &Pagination::SelectPage);
  view2->OnCurrentItemChanged.Add(*pagination, &Pagination::SelectPage);
  // Organic players find the shops first and the redeem page last, at x 1440; for others the
  // panels stay where they were placed.
  if (PUtils::IsPlayerOrganic()) {
    panelCoin->SetAnchoredPosition(kFirstPage);
    panelScene->SetAnchoredPosition(kSecondPage);
    panelRedeem->SetAnchoredPosition(kThirdPage);
  }
  InitializeShop();
}

void TaskDialog::OnHidedOver() {
  ThirdPartyHelper::TrackEvent("task_dialog_hide");
  // A hub opened in the meantime has already taken this place, and the old one must not clear it.
  if (Singleton() == this) *openHub = nullptr;
}

void TaskDialog::ShowOffers() {
  const std::string symbol = PUtils::GetCurrencySymbol();
  amazonDescLabel->text = Format(StringsTemplate::Text("@20065"), GiftCardChips(), 1);
  amazonLimitLabel->text = Format("/ {0}", GiftCardChips());
  amazonOutLabel->text = LabelText(GiftCard().OutAmount);

  paypalDescLabel->text = Format(StringsTemplate::Text("@20066"), PayPal().InAmount, symbol, PayPal().OutAmount);
  paypalLimitLabel->text = Format("/ {0:N2}", PayPal().InAmount);
  paypalOutLabel->text = LabelText(PayPal().OutAmount);

  task777DescLabel->text = Format(StringsTemplate::Text("@20067"), symbol);
  taskFruitDescLabel->text = Format(StringsTemplate::Text("@20068"), symbol);
  for (const auto& label : {currencyName1, currencyName2, currencyName3, currencyName4}) {
    label->text = PUtils::GetCurrencyName();
  }
}

// Dollars are taken as cents, so the comparison in Update is between whole numbers.
std::tuple<int, std::int64_t, int> TaskDialog::Balances() const {
  return {PUtils::GetStarNumber(), PUtils::GetUSDCents(), CollectionData::Singleton().ItemTypes()};
}

void TaskDialog::Update() {
  if (Balances() != mShown) ShowBalances();
}

void TaskDialog::ShowBalances() {
  mShown = Balances();
  const int chips = PUtils::GetStarNumber();
  amazonNumLabel->text = LabelText(chips);
  chipsLabel->text = LabelText(chips, "N0");
  ShowProgress(*amazonBar, chips, GiftCardChips());

  const float dollars = PUtils::GetUSDNumber();
  dollarsLabel->text = paypalNumLabel->text = LabelText(dollars, "N2");
  ShowProgress(*paypalBar, dollars, PayPal().InAmount);

  const int kinds = CollectionData::Singleton().ItemTypes();
  mChallengLabel->text = LabelText(kinds);
  ShowProgress(*fruitBar, kinds, CollectionData::TOTAL_ITEM_NUM);
}

void TaskDialog::InitializeShop() {
  coinPage->Initialized(ShopConfig::CoinShop());
  scenePage->Initialized(ShopConfig::SceneShop());
  // Shows what a purchase has just cost without waiting for Update.
  ShowBalances();
}

void TaskDialog::OnAmazonClicked() {
  Common::PlaySoundEffect("Common:button");
  ThirdPartyHelper::TrackEvent("task_dialog_click_D2");
  // A balance equal to the price is enough. With 10,000 asked and 7,500 held, the dialog is given
  // 2,500.
  if (GiftCardChips() <= PUtils::GetStarNumber()) return StartCashout(GServer::kChipOffer);
  NoCoinDialog::ShowDialog(GiftCardChips() - PUtils::GetStarNumber(),
                           [] { ThirdPartyHelper::TrackEvent("task_dialog_click_D2_close"); });
}

void TaskDialog::OnPaypalClicked() {
  Common::PlaySoundEffect("Common:button");
  ThirdPartyHelper::TrackEvent("task_dialog_click_D20");
  if (PUtils::HasUSDNumber(PayPal().InAmount)) return StartCashout(GServer::kDollarOffer);
  NoCashDialog::ShowDialog(PUtils::LackingUSDNumber(PayPal().InAmount),
                           [] { ThirdPartyHelper::TrackEvent("task_dialog_click_D20_close"); });
}

void TaskDialog::StartCashout(int offer) {
  // The hub stays open in this case, since the return comes before the hide.
  if (PUtils::IsPlayerOrganic()) return OpenURL();
  PUtils::SetCashoutConfig(offer);
  CashoutEmailDialog::ShowDialog();
  // The qualified name goes past this class's own Hide, which would call HideAtOnce.
  DialogBase::Hide();
}

// The dollar amount and the country are percent-encoded, so a character such as & in them cannot
// split the query; the chip count is a plain int and needs none.
void TaskDialog::OpenURL() {
  platform::Services::Current().browser->OpenURL(
      FormatInvariant("{0}?dollar={1}&coin={2}&country={3}", Const::RedeemURL(),
                      platform::PercentEncoded(NumberText(PUtils::GetUSDNumber())), PUtils::GetStarNumber(),
                      platform::PercentEncoded(PUtils::GetCountry())));
}

void TaskDialog::OnClick777() {
  ThirdPartyHelper::TrackEvent("task_dialog_click777");
  InfoDialog::ShowDialog();
}

void TaskDialog::OnClick777Cash() {
  ThirdPartyHelper::TrackEvent("task_dialog_click777_cash");
  NoTaskDialog::ShowDialog();
}

void TaskDialog::OnClickColl() {
  ThirdPartyHelper::TrackEvent("task_dialog_clickcoll");
  ChallengDialog::ShowDialog();
}

void TaskDialog::OnClickCollCash() {
  ThirdPartyHelper::TrackEvent("task_dialog_clickcoll_cash");
  NoTaskDialog::ShowDialog();
}

void TaskDialog::ShowTip() {
  ThirdPartyHelper::TrackEvent("task_dialog_show_tip");
  // For an organic player page 0 is a shop, so the page index is not asked and the shop tip is
  // used. The node is remembered, because the page may change before HideTip.
  ShowingTip_ = PUtils::IsPlayerOrganic() || pagination->SelectedIndex() != 0 ? ShopTip_ : mTip;
  ShowingTip_->SetActive(true);
}

void TaskDialog::HideTip() {
  ThirdPartyHelper::TrackEvent("task_dialog_hide_tip");
  // Nothing is remembered until a tip has been shown once.
  if (ShowingTip_) ShowingTip_->SetActive(false);
}

}  // namespace pellora
