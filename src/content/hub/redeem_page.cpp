/*
 * Builds the hub's redeem page: a gift card offer, a PayPal offer, a slot task and a fruit task,
 * one card below the other. Each builder puts a picture on the left and texts, progress and
 * buttons on the right, and stores in TaskDialog the labels and bars that it updates. PayoutCard
 * is also used by the cash-out dialogs, so a change to its look or size shows there too.
 */
#include <tuple>

#include "content/hub/hub.h"
#include "content/kit/kit.h"
#include "content/looks/piece_sprites.h"
#include "content/slots/slots.h"
#include "features/collection_data.h"
#include "features/task_dialog.h"
#include "foundation/number_text.h"

namespace pellora::content {
namespace {

/// The middle of a card's picture, and that of its texts and buttons.
constexpr float kLeft = -222, kRight = 106;
// Centred on kRight, the texts span x = -104 to 316, within a card that reaches 344.
constexpr float kTextWidth = 420;
constexpr float kButtonRow = -58;
constexpr int kGreenSevens = 6;

// Place 0 is the top card, at y = 343.5, and place 3 the bottom one, at -343.5. Four cards fill
// the page's 915 units, with 7 units between neighbours, so a fifth would need a smaller step.
Node& AddCard(Node& page, std::string name, int place, const kit::Palette& palette) {
  Node& card = kit::Card(page, std::move(name), {0, 343.5f - 229.0f * static_cast<float>(place)}, {688, 222}, palette);
  kit::Glow(card, {kLeft, 14}, 240, Color::Hex(0xffffff, 0.35f));
  return card;
}

Text& Headline(Node& card) { return kit::Label(card, "", kit::Bold(30), {kRight, 72}, kTextWidth); }

/// A bar with what the player has and, behind it, what it takes.
std::tuple<Image&, Text&, Text&> Progress(Node& card) {
  // kHalf is 190. The held amount is right-aligned and ends at x = 94, the goal is left-aligned
  // and starts at 102, so the two meet near the bar's middle whatever their lengths.
  constexpr float kRow = 18, kHalf = kTextWidth / 2 - 20;
  Image& bar = kit::Bar(card, {kRight, kRow}, {kTextWidth, 48}, kit::kOrange);
  Text& held = kit::Label(card, "", kit::Bold(27), {kRight - kHalf / 2 - 12, kRow}, kHalf);
  held.horizontal = Text::Align::End;
  Text& goal = kit::Label(card, "", kit::Bold(27), {kRight + kHalf / 2 - 4, kRow}, kHalf);
  goal.horizontal = Text::Align::Start;
  // Returns references to the widgets on the card. Both labels have the same type, so a caller
  // that swaps them still compiles.
  return {bar, held, goal};
}

// The handler is passed as a member pointer, so that both offers share one button layout.
void AddOfferButton(TaskDialog& hub, Node& card, void (TaskDialog::*redeem)()) {
  kit::Button(card, "Redeem", "@10055", kit::kGreen, {kRight, kButtonRow}, {280, 80}).OnClick(hub, redeem);
}

void AddTaskButtons(TaskDialog& hub, Node& card, void (TaskDialog::*details)(), void (TaskDialog::*redeem)()) {
  kit::Button(card, "Details", "@10057", kit::kBlue, {kRight - 108, kButtonRow}, {204, 80}).OnClick(hub, details);
  kit::Button(card, "Redeem", "@10055", kit::kGreen, {kRight + 108, kButtonRow}, {204, 80}).OnClick(hub, redeem);
}

/// A task's prize below its picture; returns the label of its currency.
Text& Prize(Node& card, std::string amount) {
  // The line between amount and currency moves right by 10 units per character, to keep the pair
  // roughly centred: -214 for "777" and -194 for "10000". It has to be worked out before amount is
  // moved from in the next statement.
  const float split = kLeft + 10.0f * static_cast<float>(amount.size()) - 22;
  kit::Label(card, std::move(amount), kit::Golden(42), {split - 70, -66}, 140).horizontal = Text::Align::End;
  Text& currency = kit::Label(card, "", kit::Bold(24), {split + 42, -70}, 72);
  currency.horizontal = Text::Align::Start;
  return currency;
}

void BuildGiftCardOffer(TaskDialog& hub, Node& card) {
  const PayoutLabels labels = PayoutCard(card, Payout::GiftCard, {kLeft, 22});
  hub.amazonOutLabel = labels.amount;
  hub.currencyName1 = labels.currency;
  hub.amazonDescLabel = Headline(card);
  // The fields must stand in the order of Progress: bar, held amount, goal.
  std::tie(hub.amazonBar, hub.amazonNumLabel, hub.amazonLimitLabel) = Progress(card);
  AddOfferButton(hub, card, &TaskDialog::OnAmazonClicked);
}

void BuildPayPalOffer(TaskDialog& hub, Node& card) {
  const PayoutLabels labels = PayoutCard(card, Payout::PayPal, {kLeft, 22});
  hub.paypalOutLabel = labels.amount;
  hub.currencyName2 = labels.currency;
  hub.paypalDescLabel = Headline(card);
  std::tie(hub.paypalBar, hub.paypalNumLabel, hub.paypalLimitLabel) = Progress(card);
  AddOfferButton(hub, card, &TaskDialog::OnPaypalClicked);
}

void BuildSlotTask(TaskDialog& hub, Node& card) {
  Node& reel = kit::Card(card, "Reel", {kLeft, 26}, {180, 124}, kit::kOrange);
  kit::Picture(reel, "Window", kit::RoundedSprite(), {0, 2}, {154, 96}, Color::Hex(0xfff8e6));
  kit::Picture(reel, "Symbol", ReelSymbol(kGreenSevens), {0, 2}, {144, 144}).keepAspect = true;
  // The prize is a fixed text; only the currency beside it is left for the hub to fill in.
  hub.currencyName3 = Prize(card, "777");
  // This task has no progress bar, so its text gets a taller paragraph in place of a headline.
  hub.task777DescLabel = kit::Paragraph(card, "", {kRight, 44}, {kTextWidth, 90}, kit::Bold(32));
  AddTaskButtons(hub, card, &TaskDialog::OnClick777, &TaskDialog::OnClick777Cash);
}

void BuildFruitTask(TaskDialog& hub, Node& card) {
  kit::Picture(card, "Fruit", looks::FruitSprite("2_2"), {kLeft, 42}, {108, 102});
  kit::Picture(card, "Fruit", looks::FruitSprite("3_3"), {kLeft - 52, 12}, {90, 85});
  kit::Picture(card, "Fruit", looks::FruitSprite("1_4"), {kLeft + 52, 12}, {85, 80});
  // The last fruit lies in front, as the pictures overlap and later ones are drawn over earlier
  // ones.
  kit::Picture(card, "Fruit", looks::FruitSprite("2_1"), {kLeft, -2}, {74, 70});
  hub.currencyName4 = Prize(card, "10000");
  hub.taskFruitDescLabel = Headline(card);
  // The hub keeps only the bar and the held count. The goal is a constant, so its label is filled
  // in here and never stored.
  const auto [bar, held, goal] = Progress(card);
  hub.fruitBar = bar;
  hub.mChallengLabel = held;
  goal.text = Format("/ {0}", CollectionData::TOTAL_ITEM_NUM);
  AddTaskButtons(hub, card, &TaskDialog::OnClickColl, &TaskDialog::OnClickCollCash);
}

}  // namespace

PayoutLabels PayoutCard(Node& parent, Payout payout, Vec2 position, float scale) {
  const bool gift = payout == Payout::GiftCard;
  const Sprite art = sprite::Svg(gift ? "hub/gift_card" : "hub/money_card");
  Node& card = kit::Picture(parent, "Payout", art, position, art->size).node();
  // Scales the labels along with the picture, so their positions below are given for the full-size
  // card.
  card.SetLocalScale(scale);
  kit::Label(card, gift ? "@20016" : "PayPal", kit::Bold(30), {0, -90}, 200);
  // Both labels are returned empty, and the caller either fills them in or stores them for later.
  return {kit::Label(card, "", kit::Bold(52), {26, -4}, 120), kit::Label(card, "", kit::Bold(21), {26, -41}, 120)};
}

// The third argument is the card's place from the top, and no two cards may share one.
void BuildRedeemPage(TaskDialog& hub, Node& page) {
  BuildGiftCardOffer(hub, AddCard(page, "GiftCard", 0, kit::kBlue));
  BuildPayPalOffer(hub, AddCard(page, "PayPal", 1, kit::kBlue));
  BuildSlotTask(hub, AddCard(page, "SlotTask", 2, kit::kViolet));
  BuildFruitTask(hub, AddCard(page, "FruitTask", 3, kit::kViolet));
}

}  // namespace pellora::content
