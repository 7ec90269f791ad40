/*
 * Builds the cash-out dialogs: the e-mail and phone steps, the success notice, the payout history
 * with its rows, and the two fixed offers. RegisterCashout files each builder under a dialog name.
 * A builder adds the dialog's component to the root it is given, lays out the widgets, then stores
 * the widgets that the component drives in its fields and connects the buttons to its methods. The
 * builders hold no state of their own, so a field left unset here stays unset when the component
 * starts to work.
 */
#include "backend/cashout_dialogs.h"
#include "backend/fb_redeem_dialog.h"
#include "content/hub/hub.h"
#include "content/kit/kit.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"

namespace pellora::content {
namespace {

using kit::Icon;

// In characters.
constexpr int kMaxEmail = 254, kMaxPhone = 24, kMaxCode = 12;
constexpr Color kWarning = Color::Hex(0xffb4a8);

void BuildEmailStep(Node& root) {
  auto& dialog = root.Add<CashoutEmailDialog>();
  Node& panel = kit::Panel(root, "@20020", {640, 760}, kit::kBlue);
  kit::Hero(panel, sprite::Emoji("📧"), {0, 216}, 140);
  kit::Paragraph(panel, "@20089", {0, 86}, {520, 90}, kit::Prose(32));
  // Both fields have the same length limit, so an address that fits the first can also be typed in
  // full into the second.
  dialog.email1 = kit::Field(panel, "Email", "@20090", {0, -22}, {540, 88}, kMaxEmail);
  dialog.email2 = kit::Field(panel, "EmailAgain", "@20091", {0, -130}, {540, 88}, kMaxEmail);
  // The dialog gets the label's node rather than its text, because the wording is fixed here.
  dialog.error = kit::Label(panel, "@20124", kit::Prose(26, kWarning), {0, -210}, 540).node();
  kit::Button(panel, "Ok", "@10054", kit::kGreen, {0, -292}).OnClick(dialog, &CashoutEmailDialog::OnOkClicked);
  kit::CloseButton(panel).OnClick(dialog, &DialogBase::OnClickClose);
}

void BuildPhoneStep(Node& root) {
  auto& dialog = root.Add<CashoutPhoneDialog>();
  Node& panel = kit::Panel(root, "@10045", {640, 800}, kit::kBlue);
  kit::Hero(panel, sprite::Emoji("📱"), {0, 236}, 140);
  kit::Paragraph(panel, "@20092", {0, 106}, {520, 90}, kit::Prose(32));

  // The country code sits in a well of its own beside the number and starts empty, since it is the
  // dialog that knows its value.
  dialog.countryCodeLabel =
      kit::Label(kit::Well(panel, "Country", {-212, -2}, {116, 88}), "", kit::Bold(36), {0, 0}, 96);
  dialog.phoneInput = kit::Field(panel, "Phone", "@20093", {64, -2}, {412, 88}, kMaxPhone);
  dialog.codeInput = kit::Field(panel, "Code", "@20094", {-110, -110}, {320, 88}, kMaxCode);
  // Send and Retry share one place and size, so only one of them should be active at a time. Send
  // is the one seen at first.
  dialog.sendBtn = kit::Button(panel, "Send", "@10053", kit::kOrange, {166, -112}, {208, 92})
                       .OnClick(dialog, &CashoutPhoneDialog::OnSendClicked);
  dialog.retryBtn = kit::Button(panel, "Retry", "", kit::kGrey, {166, -112}, {208, 92});
  // Retry starts both hidden and not interactable, so activating its node alone does not make it
  // pressable. No click handler is attached to it here.
  dialog.retryBtn->interactable = false;
  dialog.retryBtn->node().SetActive(false);
  // The button was made with an empty caption, but kit::Button adds a label even then, so Caption
  // has one to return.
  dialog.retryLabel = kit::Caption(*dialog.retryBtn);
  // The three messages lie on the same spot, and two visible at once would overprint each other.
  // The first two are kept as nodes, the code error as a label.
  dialog.error1 = kit::Label(panel, "@20111", kit::Prose(26, kWarning), {0, -196}, 540).node();
  dialog.error2 = kit::Label(panel, "@20110", kit::Prose(26, kWarning), {0, -196}, 540).node();
  dialog.codeError = kit::Label(panel, "@20120", kit::Prose(26, kWarning), {0, -196}, 540);

  dialog.verifyBtn = kit::Button(panel, "Verify", "@10001", kit::kGreen, {0, -292})
                         .OnClick(dialog, &CashoutPhoneDialog::OnVerfyClicked);
  kit::CloseButton(panel).OnClick(dialog, &DialogBase::OnClickClose);
}

void BuildSuccess(Node& root) {
  auto& dialog = root.Add<CashoutSuccessDialog>();
  Node& panel = kit::Panel(root, "@20042", {600, 640}, kit::kGreen);
  kit::Hero(panel, sprite::Emoji("📬"), {0, 140}, 170);
  kit::Paragraph(panel, "@20095", {0, -52}, {500, 170}, kit::Prose(32));
  kit::Button(panel, "Ok", "@10046", kit::kGreen, {0, -216}).OnClick(dialog, &DialogBase::OnClickClose);
}

void BuildHistory(Node& root) {
  auto& dialog = root.Add<FBRedeemDialog>();
  Node& panel = kit::Panel(root, "@20028", {660, 820}, kit::kBlue);
  Node& well = kit::Well(panel, "History", {0, -20}, {600, 692});
  // The content starts with no height. ScrollList hangs it from the top edge, so it grows
  // downwards as it is made taller.
  dialog.goContent = kit::ScrollList(well, {0, 0}, {600, 680}, 0);
  // A sibling of the list and not part of its content, so it can be shown or hidden without
  // touching the rows.
  dialog.goEmpty = kit::Box(well, "Empty");
  kit::Hero(*dialog.goEmpty, sprite::Emoji("📭"), {0, 60}, 180);
  kit::Label(*dialog.goEmpty, "@20096", kit::Prose(34), {0, -110}, 540);
  kit::CloseButton(panel).OnClick(dialog, &DialogBase::OnClickClose);
}

// Builds one row of the history for either kind of payout. The amount, address and time are left
// empty for FBRedeemItem to fill in, while the currency is set here once.
void BuildHistoryRow(Node& row, Payout payout) {
  // The order counts: item.status receives its labels in this order, so a status is known by its
  // index, with 0 gold, 1 mint and 2 in the warning colour.
  constexpr std::pair<const char*, Color> kStatuses[] = {
      {"@20058", kit::kGold}, {"@20059", kit::kMint}, {"@20060", kWarning}};

  auto& item = row.Add<FBRedeemItem>();
  row.SetSize({572, 148});
  row.SetAnchor(kit::kTop);
  row.SetPivot(kit::kTop);
  Node& card = kit::Card(row, "Card", {0, 0}, row.Size());
  // At a scale of 0.68 the card of 200 by 132 units takes up about 136 by 90, so it ends at x =
  // -132, left of the texts.
  const PayoutLabels labels = PayoutCard(card, payout, {-200, 16}, 0.68f);
  item.cash = labels.amount;
  labels.currency.text = PUtils::GetCurrencyName();

  // Address and time both start at x = -118: 74 - 384 / 2 and -8 - 220 / 2. The address ends at
  // 266, level with the right edge of the status badge.
  item.email = kit::Label(card, "", kit::Prose(30), {74, 32}, 384);
  item.time = kit::Label(card, "", kit::Prose(22, kit::kLilac), {-8, -26}, 220);
  item.email->horizontal = item.time->horizontal = Text::Align::Start;
  // An address too long to shrink into its line is cut off at the card's edge.
  card.Add<Mask>();
  Node& badge = kit::Well(card, "Status", {186, -26}, {160, 56});
  for (const auto& [text, color] : kStatuses) {
    // All the status labels are laid over each other in the badge, so just the one that applies
    // should be visible.
    item.status.emplace_back(kit::Label(badge, text, kit::Bold(26, color), {0, 0}, 138));
  }
}

void BuildFixedOffers(Node& root) {
  auto& dialog = root.Add<CashoutDialog>();
  Node& panel = kit::Panel(root, "@10004", {640, 620});
  // Returns the button so that each offer can attach its own handler; the rest of the card differs
  // only in the arguments.
  const auto offer = [&](std::string name, Payout payout, float y, int dollars, Icon icon,
                         std::string price) -> Button& {
    Node& card = kit::Card(panel, std::move(name), {0, y}, {560, 222}, kit::kBlue);
    const PayoutLabels labels = PayoutCard(card, payout, {-156, 22});
    labels.amount.text = LabelText(dollars);
    labels.currency.text = PUtils::GetCurrencyName();
    kit::Amount(card, icon, {118, 48}, 272).text = std::move(price);
    return kit::Button(card, "Redeem", "@10055", kit::kGreen, {110, -48}, {280, 84});
  };
  // The prices come from CashoutDialog's constants, but the payouts of 2 and 20 are written here,
  // so a change to an offer has to look at both places.
  offer("GiftCard", Payout::GiftCard, 104, 2, Icon::Chip, LabelText(CashoutDialog::AMAZON_EXCHANGE, "N0"))
      .OnClick(dialog, &CashoutDialog::OnAmazonClicked);
  offer("PayPal", Payout::PayPal, -140, 20, Icon::Cash, LabelText(CashoutDialog::PAYPAL_EXCHANGE, "N2"))
      .OnClick(dialog, &CashoutDialog::OnPaypalClicked);
  kit::CloseButton(panel).OnClick(dialog, &DialogBase::OnClickClose);
}

}  // namespace

void RegisterCashout() {
  // The names are lookup keys, to which RegisterDialog adds its prefix. Renaming one means
  // renaming it wherever the dialog is opened.
  kit::RegisterDialog("Cashout_email", BuildEmailStep);
  kit::RegisterDialog("Cashout_phone", BuildPhoneStep);
  kit::RegisterDialog("CashOutSuccessfullyDialog", BuildSuccess);
  kit::RegisterDialog("FBredeemList", BuildHistory);
  // A builder receives nothing but its root, so these lambdas fix the kind of payout for the two
  // row templates.
  kit::RegisterDialog("Sub/FBredeemAmazon", [](Node& row) { BuildHistoryRow(row, Payout::GiftCard); });
  kit::RegisterDialog("Sub/FBredeemPaypal", [](Node& row) { BuildHistoryRow(row, Payout::PayPal); });
  kit::RegisterDialog("CashoutDialog", BuildFixedOffers);
}

}  // namespace pellora::content
