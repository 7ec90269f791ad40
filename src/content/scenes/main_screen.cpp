/*
 * Builds the fixed parts of the main screen: the tap area, the top bar with balances and buttons,
 * and the bottom bar with the energy counter. Buttons call GameMain's handlers, and the labels
 * that show its values are stored in its fields. The tap area fills the screen, so it is built
 * first and the other controls lie above it.
 */
#include "board/game_main.h"
#include "content/kit/kit.h"
#include "content/scenes/layout.h"
#include "content/scenes/scenes.h"

namespace pellora::content {
namespace {

using kit::Icon;

/// A balance on a plate. Flights end at the counter's own position, so its pivot is the middle of its icon.
Text& Counter(Node& canvas, std::string name, Icon icon, Vec2 anchor, Vec2 iconPosition, float width) {
  constexpr float kIconSize = 76;
  Node& counter = kit::Box(canvas, std::move(name), iconPosition, {width, kit::kTouchSize});
  counter.SetAnchor(anchor);
  // At width 290 the pivot lies 38 units from the left edge. The icon's centre is (76 - 290) / 2 =
  // -107 from the middle, which is also 38 from the left. The two formulas must change together.
  counter.SetPivot({kIconSize / 2 / width, 0.5f});
  kit::Picture(counter, "Plate", sprite::Svg("ui/track", {22, 0, 22, 0}), {10, 0}, {width - 20, 56});
  kit::Picture(counter, icon, {(kIconSize - width) / 2, 0}, kIconSize);
  // At any width the label starts 3 units right of the icon and ends 19 short of the plate's end;
  // at 290 it is 192 wide.
  return kit::Label(counter, "0", kit::Golden(36), {kIconSize / 2 - 8, 0}, width - kIconSize - 22);
}

void BuildTapArea(GameMain& main) {
  auto& table = kit::Layer(main.node(), "TapArea").Add<Button>();
  table.reacts = false;
  table.clicksOnPress = true;
  table.OnClick(main, &GameMain::OnClickMainScene);
}

void BuildTopBar(GameMain& main) {
  Node& canvas = main.node();
  Node& top = kit::Edge(canvas, "TopBar", kit::kTop);
  kit::Picture(top, "Bar", sprite::Svg("ui/top_bar"), {0, -56}, {720, 112});
  kit::RoundButton(top, "Help", Icon::Help, kit::kBlue, {228, layout::kCounterRow + 4}, 74)
      .OnClick(main, &GameMain::OnClickedQuesting);
  kit::RoundButton(top, "Settings", Icon::Settings, kit::kViolet, {312, layout::kCounterRow + 4}, 74)
      .OnClick(main, &GameMain::OnClickSetting);

  auto& redeem = kit::Medallion(top, "Redeem", sprite::Emoji("🛍️"), "@10055", kit::kPink, layout::kRedeem);
  redeem.OnClick(main, &GameMain::OnClickCollButton);
  main.mTaskRed = kit::RedDot(redeem.node(), {38, 46});

  main.mTextStar = Counter(canvas, "Coin", Icon::Chip, kit::kTop, {-312, layout::kCounterRow + 4}, 290);
  main.mTextUSD = Counter(canvas, "Gem", Icon::Cash, kit::kTop, {-8, layout::kCounterRow + 4}, 222);
  for (const auto& label : {main.mTextStar, main.mTextUSD}) {
    // The label's parent is the counter's box, so the whole plate can be pressed and not just the
    // digits.
    label->node().Parent()->Add<Button>().OnClick(main, &GameMain::OnClickCoinCashButton);
  }
}

void BuildBottomBar(GameMain& main) {
  Node& canvas = main.node();
  Node& bottom = kit::Edge(canvas, "BottomBar", kit::kBottom);
  kit::Picture(bottom, "Bar", sprite::Svg("ui/bottom_bar"), {0, 68}, {720, 136});
  kit::RoundButton(bottom, "OpenMenu", Icon::Menu, kit::kOrange, {-178, layout::kButtonRow - 16}, 84)
      .OnClick(main, [&main] { main.SetMenuVisible(true); });
  kit::RoundButton(bottom, "OpenInfo", Icon::Info, kit::kBlue, {178, layout::kButtonRow - 16}, 84)
      .OnClick(main, &GameMain::OnClickInfo);

  // The pivot is on the icon, so x = -66 centres the counter: it reaches from -66 - 38 = -104 to
  // -104 + 208 = 104.
  Text& energy = Counter(canvas, "Energy", Icon::Energy, kit::kBottom, {-66, layout::kButtonRow - 6}, 208);
  energy.style = kit::Bold(42);
  // Both fields refer to the same label, so text written through one replaces what the other
  // wrote.
  main.mTextNum2 = main.mTextRLXPower = energy;
  main.mTextTime = kit::Label(bottom, "", kit::Bold(22, kit::kLilac), {6, layout::kBannerHeight + 14}, 230);
}

}  // namespace

void BuildMainScreen(GameMain& main) {
  BuildTapArea(main);
  BuildTopBar(main);
  BuildBottomBar(main);
}

}  // namespace pellora::content
