/*
 * Builds the menu that covers the main screen: four pages, a row with the player's balances and a
 * bar of tabs. BuildMenu gets each page from AddPage, which stores the page in a field of GameMain
 * and returns the area that a builder then fills. The pages and the menu itself start hidden. The
 * balances are copies of two texts of the main screen, so those texts must exist before BuildMenu
 * runs.
 */
#include "content/menu/menu.h"

#include "board/game_main.h"
#include "content/hub/hub.h"
#include "content/kit/kit.h"
#include "content/scenes/layout.h"
#include "foundation/number_text.h"
#include "tables/strings_template.h"
#include "ui/ui_toggle.h"
#include "ui/widgets.h"

namespace pellora::content {
namespace {

using kit::Icon;
using Tab = UIToggleGroup::Type;

const Vec2 kTabSize{138, 126};
// The tabs are 126 high and centred 66 above the banner, so they reach from 3 to 129 above it, and
// 11 more remain up to the page's area.
constexpr float kTabBarHeight = layout::kBannerHeight + 140;
/// Dollars from which the cash-out shortcuts stop saying how much is missing.
constexpr float kCashoutAmount = 9.9f;

/// Repeats a counter of the main screen, which the menu covers.
class Mirror final : public Component {
 public:
  Mirror(Text& source, Text& copy) : mSource(source), mCopy(copy) {}

 private:
  // The text is copied every frame, so whatever changes the source need not know that a copy
  // exists.
  void LateUpdate() override { mCopy->text = mSource->text; }

  Ref<Text> mSource, mCopy;
};

/// A page, and the area on it that is left for its own parts.
Node& AddPage(Node& menu, std::string name, std::string title, Ref<Node>& page) {
  // The page itself goes into the caller's reference, while the area that is returned is only its
  // child. Hiding the page therefore hides its title and its parts together.
  page = kit::Layer(menu, std::move(name));
  kit::DressPage(*page, std::move(title));
  page->SetActive(false);
  Node& area = kit::Layer(*page, "Area");
  // The first pair counts up from the bottom left corner and the second from the top right, hence
  // the minus. The extra 110 under the header leaves room for the balances.
  area.SetOffsets({0, kTabBarHeight}, {0, -kit::kPageHeader - 110});
  return area;
}

// The row hangs on the menu and not on a page, so one pair of counters serves all the pages.
void BuildBalances(GameMain& main, Node& menu) {
  Node& row = kit::Edge(menu, "Balances", kit::kTop);
  row.Add<Mirror>(*main.mTextStar, kit::Amount(row, Icon::Chip, {-140, -180}, 350));
  row.Add<Mirror>(*main.mTextUSD, kit::Amount(row, Icon::Cash, {200, -180}, 260));
}

/// An offer on a card; returns its price.
Text& AddOffer(GameMain& main, Node& area, const std::string& name, Payout payout, Icon price, float y,
               void (GameMain::*handler)()) {
  // The currency of the price decides the card's colour and the button's caption, while the payout
  // decides only the picture. An offer for chips that pays money thus has the money card on
  // violet.
  Node& card = kit::Card(area, name, {0, y}, {660, 236}, price == Icon::Cash ? kit::kBlue : kit::kViolet);
  const Sprite art = sprite::Svg(payout == Payout::GiftCard ? "hub/gift_card" : "hub/money_card");
  kit::Picture(card, "Card", art, {-200, 26}, art->size);
  kit::Label(card, name, kit::Bold(32), {-200, -72}, 220);
  kit::Button(card, "Go", price == Icon::Cash ? "@10004" : "@10055", kit::kGreen, {130, -46}, {330, 92})
      .OnClick(main, handler);
  return kit::Amount(card, price, {140, 56}, 310);
}

void BuildCashoutPage(GameMain& main, Node& area) {
  kit::Hero(area, kit::IconSprite(Icon::Cash), {0, 290}, 220);
  AddOffer(main, area, "PayPal", Payout::PayPal, Icon::Cash, 20, &GameMain::OnClickCashoutPaypal).text =
      LabelText(kCashoutAmount);
  AddOffer(main, area, "ePayment", Payout::PayPal, Icon::Cash, -240, &GameMain::OnClickCashoutePayment).text =
      LabelText(kCashoutAmount);
}

void BuildRedeemOffers(GameMain& main, Node& area) {
  // The component receives the three price texts and nothing here fills them, unlike the prices of
  // the cash-out page, which are written as they are built.
  auto& prices = area.Add<Redeem>();
  prices.mWalmartCoin =
      AddOffer(main, area, "Walmart", Payout::GiftCard, Icon::Chip, 260, &GameMain::OnClickRedeemWalmart);
  prices.mAmazonCoin = AddOffer(main, area, "Amazon", Payout::GiftCard, Icon::Chip, 4, &GameMain::OnClickRedeemAmazon);
  prices.mPaypalCoin = AddOffer(main, area, "PayPal", Payout::PayPal, Icon::Chip, -252, &GameMain::OnClickRedeemPaypal);
  // These two take no applications, and say so rather than seem broken.
  for (const char* closed : {"Amazon", "PayPal"}) {
    // The card is found by the name given to AddOffer, and its button by the name "Go" that
    // AddOffer uses. Both lookups are dereferenced at once, so a renamed card or button must be
    // renamed here too.
    Button& button = *area.Child(closed)->Child("Go")->Get<Button>();
    button.interactable = false;
    Text& caption = kit::Caption(button);
    caption.node().SetName("Text");
    caption.text = StringsTemplate::Text("@20069");
  }
}

// Returns the card's image and not its node, because a toggle keeps the image, and the node can be
// reached from it.
Image& TabFace(Node& tab, std::string name, const kit::Palette& palette, const Sprite& icon,
               const std::string& caption) {
  Node& face = kit::Card(tab, std::move(name), {0, 0}, kTabSize, palette);
  kit::Picture(face, "Icon", icon, {0, 18}, {66, 66}).keepAspect = true;
  kit::Label(face, caption, kit::Bold(23), {0, -34}, kTabSize.x - 16);
  return *face.Get<Image>();
}

// There are five places, counted from 0 at the left, with place 2 in the middle: place 0 is at
// -284 and place 4 at 284. Steps of 142 leave a gap of 4 between tabs that are 138 wide.
Vec2 TabPosition(int place) { return {142 * (place - 2), layout::kBannerHeight + 66}; }

UIToggle& AddTab(Node& bar, std::string name, Tab type, std::string_view emoji, const std::string& caption) {
  // Place 0 belongs to the back button, so a tab stands one place after its type's value. The
  // order on the screen follows the enum and not the order of the calls.
  Node& tab = kit::Box(bar, std::move(name), TabPosition(static_cast<int>(type) + 1), kTabSize);
  auto& toggle = tab.Add<UIToggle>();
  toggle.type = type;
  toggle.onImage = TabFace(tab, "On", kit::kOrange, sprite::Emoji(emoji), caption);
  toggle.offImage = TabFace(tab, "Off", kit::kViolet, sprite::Emoji(emoji), caption);
  // Each face has its own button with the same handler, so the tab can be pressed whichever face
  // is showing.
  toggle.onButton = toggle.onImage->node().Add<Button>().OnClick(toggle, &UIToggle::Toggle);
  toggle.offButton = toggle.offImage->node().Add<Button>().OnClick(toggle, &UIToggle::Toggle);
  // Called twice, this makes two badges at the same spot. They are children of the tab and not of
  // the faces, so hiding a face does not hide its badge; the toggle has to do that itself.
  const auto badge = [&tab] { return &kit::Picture(tab, "New", sprite::Svg("ui/dot"), {50, 50}, {34, 34}); };
  toggle.newImageOn = badge();
  toggle.newImageOff = badge();
  return toggle;
}

void BuildTabs(GameMain& main, Node& menu) {
  Node& bar = kit::Edge(menu, "Tabs", kit::kBottom);
  kit::Picture(bar, "Bar", sprite::Svg("ui/bottom_bar"), {0, kTabBarHeight / 2 + 4}, {720, kTabBarHeight + 8});
  // Back borrows the look of a tab but is no toggle and stays out of the group, so it never counts
  // as the selected page.
  Node& back = TabFace(bar, "Back", kit::kBlue, kit::IconSprite(Icon::Back), "@10052").node();
  back.SetAnchoredPosition(TabPosition(0));
  back.Add<Button>().OnClick(main, &GameMain::OnClickMenuBack);

  // The elements of a braced list are evaluated from left to right, so the tabs are created in the
  // order written.
  bar.Add<UIToggleGroup>().toggles = {
      AddTab(bar, "Machines", Tab::Machine, "🕹️", "@10003"), AddTab(bar, "Cashout", Tab::Cashout, "💵", "@10004"),
      AddTab(bar, "Redeem", Tab::Reedme, "🎁", "@10055"), AddTab(bar, "Collection", Tab::Collect, "🍓", "@20104")};
}

}  // namespace

void BuildMenu(GameMain& main) {
  Node& menu = kit::Layer(main.node(), "Menu");
  // AddPage is evaluated as an argument, so the page exists and its field in GameMain is set
  // before the builder starts.
  BuildMachinesPage(main, AddPage(menu, "Home", "@10003", main.mHome));
  BuildCashoutPage(main, AddPage(menu, "Cashout", "@10004", main.mCashout));
  BuildRedeemOffers(main, AddPage(menu, "Redeem", "@10055", main.mRedeem));
  BuildCollectionPage(AddPage(menu, "Challeng", "@20104", main.mCollect));
  // The balances and the tabs come after the pages so that they lie over whichever page is open.
  BuildBalances(main, menu);
  BuildTabs(main, menu);
  menu.SetActive(false);
  main.mMenu = menu;
}

}  // namespace pellora::content
