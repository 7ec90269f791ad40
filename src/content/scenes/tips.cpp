/*
 * Builds the short notices of the main screen. Tabs wait beyond the left or right edge and slide
 * in, while pop-up cards stay inactive in the middle until they are needed. DressSlideInTip gives
 * each tab its place, travel and look, and the helpers above it add the effect component and pass
 * on the label where the text changes. GameMain keeps a reference to each tip built here.
 */
#include "board/game_main.h"
#include "content/kit/kit.h"
#include "content/scenes/scenes.h"
#include "ui/ui_effect.h"

namespace pellora::content {
namespace {

using kit::Icon;

template <class Tip>
Tip& AddTip(GameMain& main, std::string name) {
  return main.node().AddChild(std::move(name)).Add<Tip>();
}

// Tip has to derive from UIEffect_DoMoveX, which DressSlideInTip takes, and to have an mNumLabel.
// The label starts empty, as the number is only known when something drops.
template <class Tip>
Tip& DropCounter(GameMain& main, std::string name, int row, Icon icon) {
  Tip& tip = AddTip<Tip>(main, std::move(name));
  tip.autoReverse = false;
  tip.mNumLabel = DressSlideInTip(tip, Side::Left, row, kit::IconSprite(icon), "");
  return tip;
}

UIEffect_DoMoveX& SkillNotice(GameMain& main, std::string name, int row, Icon icon, std::string text) {
  auto& tip = AddTip<UIEffect_DoMoveX>(main, std::move(name));
  DressSlideInTip(tip, Side::Right, row, kit::IconSprite(icon), std::move(text));
  return tip;
}

// All the cards share one position, so two shown at once would cover each other.
Node& PopUpTip(GameMain& main, std::string name, Icon icon, std::string text) {
  Node& tip = kit::Card(main.node(), std::move(name), {0, 40}, {600, 132}, kit::kRed);
  kit::Picture(tip, icon, {-234, 2}, 84);
  kit::Paragraph(tip, std::move(text), {46, 2}, {460, 104}, kit::Bold(34));
  tip.SetActive(false);
  return tip;
}

}  // namespace

Text& DressSlideInTip(UIEffect_DoMoveX& tip, Side side, int row, Sprite icon, std::string text) {
  // The sign of the side mirrors the whole layout: -1 for the left edge, 1 for the right.
  const auto outward = static_cast<float>(side);
  Node& tab = tip.node();
  // The fever bar lies at a share of the screen's height, and the tabs keep below it.
  tab.SetAnchor({0.5f, 0.669f});
  // A left tab in row 2 waits at x = -480, 140 below the anchor. Its offset of +190 brings it to
  // -290, and a right tab moves from 480 to 290.
  tab.SetAnchoredPosition({outward * 480, -70.0f * static_cast<float>(row)});
  tip.offsetX = -outward * 190;

  // The plate is shifted outward and the icon inward, so the icon sits on the end that points to
  // the middle of the screen. On the left the label covers -63 to 35 and the icon starts at 37.
  kit::Picture(tab, "Plate", sprite::Svg("ui/track", {22, 0, 22, 0}), {outward * 14, 0}, {190, 54});
  kit::Picture(tab, "Icon", std::move(icon), {-outward * 68, 0}, {62, 62}).keepAspect = true;
  return kit::Label(tab, std::move(text), kit::Bold(30), {outward * 14, 0}, 98);
}

void BuildSlideInTips(GameMain& main) {
  // The first row on the left is the slot machine's.
  main.mDropCoinTip = DropCounter<UIEffect_DropCoin>(main, "DropCoinTip", 1, Icon::Chip);
  main.mDropDollarTip = DropCounter<UIEffect_DropDollar>(main, "DropDollarTip", 2, Icon::Cash);
  main.mDropDollarTip2 = DropCounter<UIEffect_DropDollar>(main, "FeverDropTip", 3, Icon::Star);

  auto& countdown = AddTip<UIEffect_WallTimeTip>(main, "WallTimeTip");
  countdown.autoReverse = false;
  countdown.mText = DressSlideInTip(countdown, Side::Right, 0, kit::IconSprite(Icon::Wall), "");
  main.mWallTimeTip = countdown;
  // These two have fixed texts, so the returned label isn't kept, and autoReverse stays at its
  // default, unlike for the tabs with changing text.
  main.mGetWallTip = SkillNotice(main, "WallTip", 1, Icon::Wall, "@20047");
  main.mGetShakeTip = SkillNotice(main, "ShakeTip", 2, Icon::Shake, "@20046");
}

void BuildPopUpTips(GameMain& main) {
  main.mTipAdsNotOk = PopUpTip(main, "TipAdsNotOk", Icon::Video, "@10014");
  main.mTips5 = PopUpTip(main, "Tips5", Icon::Video, "@10015");
  main.mTipCashLake = PopUpTip(main, "TipCashLake", Icon::Cash, "@20031");
}

}  // namespace pellora::content
