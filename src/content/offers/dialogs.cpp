/*
 * Builds the dialogs that offer energy, skills or rewards, and hands their builders to the kit
 * under the names by which they are opened. Those that sell something share BuildOffer, which lays
 * out the panel and returns references to its parts; BuildEnergyDialog and BindSkillDialog then
 * connect these to the fields and handlers of a dialog component. The dialogs that only explain
 * something share BuildExplanation in the same way. RegisterOffers also registers a small atlas of
 * icons.
 */
#include "content/dialogs/dialogs.h"
#include "board/off_line_dialog.h"
#include "board/skill_dialogs.h"
#include "content/kit/kit.h"
#include "content/offers/offers.h"
#include "engine/core/resources.h"
#include "sdk/fb_tavin.h"
#include "sdk/tapjoy_button.h"
#include "sdk/watch_video_dialog.h"

namespace pellora::content {
namespace {

using kit::Icon;

/// A panel with the three ways to get something: a video, cash, or a free use, which takes the others' place.
struct Offer {
  // These refer to parts that belong to the dialog's tree. The struct owns nothing and is needed
  // only while the dialog is being put together.
  Node& panel;
  Text& description;
  Button& watch;
  Button& buy;
  Button& free;
  Text& videosLeft;
};

Offer BuildOffer(Node& root, std::string title, Icon icon, std::string text, const kit::Palette& ribbon, bool forCash) {
  Node& panel = kit::Panel(root, std::move(title), {620, 680}, ribbon);
  kit::Hero(panel, kit::IconSprite(icon), {0, 146}, 190);
  // With cash, the video button is 320 wide around -110 and ends at 50, and the buy button of 212
  // around 164 starts at 58. Without cash, the video button is 380 wide and stands alone in the
  // middle.
  const Vec2 size{forCash ? 320 : 380, 108};
  const Offer offer{
      .panel = panel,
      .description = kit::Paragraph(panel, std::move(text), {0, -36}, {520, 130}, kit::Prose(34)),
      .watch = kit::Button(panel, "Watch", Icon::Video, "@10047", kit::kGreen, {forCash ? -110 : 0, -184}, size),
      .buy = kit::Button(panel, "Buy", Icon::Cash, "", kit::kOrange, {164, -184}, {212, 108}),
      .free = kit::Button(panel, "Free", "@10048", kit::kGreen, {0, -184}, {380, 108}),
      .videosLeft = kit::Label(panel, "", kit::Prose(26, kit::kLilac), {0, -274}, 420),
  };
  // The buy button is built even when cash is not offered, so the dialogs can bind it without
  // checking, and it is merely hidden.
  offer.buy.node().SetActive(forCash);
  // The free button lies over the other two, so whoever shows it has to hide them.
  offer.free.node().SetActive(false);
  return offer;
}

void BuildEnergyDialog(Node& root, bool fever) {
  using Dialog = WatchVideoDialog;
  auto& dialog = root.Add<Dialog>();
  // Fever changes nothing but the ribbon's colour. The description starts empty and is passed to
  // the dialog as a label to fill in.
  const Offer offer = BuildOffer(root, "@10006", Icon::Energy, "", fever ? kit::kGreen : kit::kBlue, true);
  kit::Label(offer.panel, "+40", kit::Golden(72), {120, 86}, 170);
  dialog.DescLabel_ = offer.description;
  dialog.mRemainedLabel = offer.videosLeft;
  dialog.BuyPriceLabel_ = kit::Caption(offer.buy);
  dialog.adBtn = offer.watch.OnClick(dialog, &Dialog::OnClickWatch);
  dialog.BuyButton_ = offer.buy.OnClick(dialog, &Dialog::OnClickBuy);
  dialog.FreeBtn_ = offer.free.OnClick(dialog, &Dialog::OnClickFree);
  kit::CloseButton(offer.panel).OnClick(dialog, &Dialog::OnClickedClose);
}

void BindSkillDialog(SkillDialog& dialog, const Offer& offer) {
  // Two fields of the dialog refer to this one button. Its handler is OnClickFree, while the
  // button for a free use below calls OnClickFree2, which is easy to mix up.
  dialog.mPayButton = dialog.adBtn = offer.watch.OnClick(dialog, &SkillDialog::OnClickFree);
  dialog.mBuyButton = offer.buy.OnClick(dialog, &SkillDialog::OnClickBuy);
  dialog.mFreeButton = offer.free.OnClick(dialog, &SkillDialog::OnClickFree2);
  dialog.BuyPriceLabel_ = kit::Caption(offer.buy);
  dialog.mNumLabel_ = offer.videosLeft;
  // Of the two counts only the videos can run out.
  dialog.mRemainedLabel = kit::Label(offer.panel, "", kit::Prose(26), {0, -304}, 420);
  dialog.mRemainedLabel->SetEnabled(false);
  kit::CloseButton(offer.panel).OnClick(dialog, &SkillDialog::OnCloseClicked);
}

void BuildOffLineDialog(Node& root) {
  auto& dialog = root.Add<OffLineDialog>();
  Node& panel = kit::Panel(root, "@10009", {620, 760}, kit::kBlue);
  kit::Hero(panel, sprite::Emoji("🌙"), {0, 206}, 150);
  dialog.m_timeLabel = kit::Label(panel, "", kit::Bold(36, kit::kLilac), {0, 96}, 400);
  // No field is set for this amount, so its node's name is the only handle that the builder leaves
  // for finding it.
  kit::Amount(panel, Icon::Energy, {0, 14}, 260).node().SetName("recovery");
  kit::Paragraph(panel, "@10034", {0, -112}, {520, 120}, kit::Prose(32));
  kit::Button(panel, "Claim", "@10050", kit::kBlue, {-140, -268}, {260, 104})
      .OnClick(dialog, &OffLineDialog::OnClickReceive);
  kit::Button(panel, "Watch", Icon::Video, "x3", kit::kGreen, {140, -268}, {260, 104})
      .OnClick(dialog, &OffLineDialog::OnClickWatch);
  kit::CloseButton(panel).OnClick(dialog, &OffLineDialog::OnClickedClose);
}

/// Explains something, and returns the button that goes on to it.
Button& BuildExplanation(DialogBase& dialog, std::string title, std::string_view emoji, std::string text,
                         std::string caption) {
  Node& panel = kit::Panel(dialog.node(), std::move(title), {600, 650}, kit::kBlue);
  kit::Hero(panel, sprite::Emoji(emoji), {0, 140}, 180);
  kit::Paragraph(panel, std::move(text), {0, -58}, {500, 160}, kit::Prose(32));
  kit::CloseButton(panel).OnClick(dialog, &DialogBase::OnClickClose);
  // The button is returned without a handler, because what it does is a method of the particular
  // dialog and this function knows only the base type.
  return kit::Button(panel, "Ok", std::move(caption), kit::kGreen, {0, -218}, {340, 104});
}

void BuildTapjoyDialog(Node& root) {
  auto& dialog = root.Add<TapjoyDialog>();
  BuildExplanation(dialog, "@20043", "🤝", "@20023", "@10046").OnClick(dialog, &TapjoyDialog::OnClickOk);
}

void BuildLoginDialog(Node& root) {
  auto& dialog = root.Add<FBLoginDialog>();
  BuildExplanation(dialog, "@20024", "🔐", "@20097", "@20024").OnClick(dialog, &FBLoginDialog::OnLoginClicked);
}

}  // namespace

void RegisterOffers() {
  // Each dialog is registered twice, for instance as ShakeDialog and ShakeDialogOrganic. For the
  // skills the second name adds the button that buys with cash; for energy both names build the
  // same dialog, which has that button either way.
  for (const bool organic : {false, true}) {
    const std::string variant = organic ? "Organic" : "";
    kit::RegisterDialog("WatchVideoDialog" + variant, [](Node& root) { BuildEnergyDialog(root, false); });
    kit::RegisterDialog("WatchVideoDialogGreen" + variant, [](Node& root) { BuildEnergyDialog(root, true); });
    // The flag is captured by value because the builder is kept after this turn of the loop has
    // ended.
    kit::RegisterDialog("ShakeDialog" + variant, [organic](Node& root) {
      // The order in which C++ evaluates these two arguments is not fixed. That does no harm, as
      // the component and the panel do not need each other until BindSkillDialog joins them.
      BindSkillDialog(root.Add<SkillShakeDialog>(),
                      BuildOffer(root, "@20046", Icon::Shake, "@20048", kit::kOrange, organic));
    });
    kit::RegisterDialog("WallDialog" + variant, [organic](Node& root) {
      BindSkillDialog(root.Add<SkillWallDialog>(),
                      BuildOffer(root, "@20047", Icon::Wall, "@20049", kit::kRed, organic));
    });
  }
  kit::RegisterDialog("AdsVideoDialog", [](Node& root) { BuildVideoPrompt(root.Add<AdsVideoDialog>()); });
  kit::RegisterDialog("OffLineDialog", BuildOffLineDialog);
  kit::RegisterDialog("TapjoyDialog", BuildTapjoyDialog);
  kit::RegisterDialog("FBLogin", BuildLoginDialog);

  // What is registered is a function that makes the atlas, not a finished one. The strings are the
  // names by which its sprites are looked up, so they must stay as they are even where the picture
  // is another: "free" gives the energy icon.
  Resources<SpriteAtlas>::Register("Sprites/Sprites", [] {
    return std::make_shared<SpriteAtlas>(SpriteAtlas{{{"prize@2x", sprite::Emoji("🎁")},
                                                      {"jinbi", kit::IconSprite(Icon::Chip)},
                                                      {"free", kit::IconSprite(Icon::Energy)}}});
  });
}

}  // namespace pellora::content
