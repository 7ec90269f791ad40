/*
 * Builds the node trees of several dialogs (level end, gifts, daily reward, win-free notices,
 * video prompt) and the full-screen layer that plays video ads. A dialog builder adds its
 * component to the root first, then lays out kit widgets and binds their clicks to that
 * component's methods. RegisterSpareDialogs pairs the builders with the names they are registered
 * under. AddVideoAdsPlayer stands apart: it registers nothing and puts its layer straight onto the
 * canvas it is given.
 */
#include "ui/spare_dialogs.h"

#include <fmt/format.h>

#include <cmath>

#include "content/dialogs/dialogs.h"
#include "content/kit/kit.h"
#include "content/slots/slots.h"
#include "foundation/number_text.h"
#include "ui/video_ads_player.h"

namespace pellora::content {
namespace {

using kit::Icon;

// The button comes back without a click handler, so the caller must attach one. That lets the
// failed and success dialogs share this layout although their handlers belong to different
// classes.
Button& BuildLevelEnd(Node& root, std::string title, std::string_view emoji, std::string caption) {
  Node& panel = kit::Panel(root, std::move(title), {580, 520});
  kit::Hero(panel, sprite::Emoji(emoji), {0, 46}, 220);
  return kit::Button(panel, "Go", std::move(caption), kit::kGreen, {0, -158}, {360, 100});
}

void BuildFailedDialog(Node& root) {
  auto& dialog = root.Add<FailedDialog>();
  BuildLevelEnd(root, "@10013", "💪", "@10051").OnClick(dialog, &FailedDialog::OnClickRecove);
}

void BuildSuccessDialog(Node& root) {
  auto& dialog = root.Add<SuccessDialog>();
  BuildLevelEnd(root, "@20107", "🏆", "@10054").OnClick(dialog, &SuccessDialog::OnClickNextButton);
}

void BuildOneMoreTimeDialog(Node& root) {
  auto& dialog = root.Add<OneMoreTimeDialog>();
  // The offer carries two buttons that have no handler from this dialog yet. The watch button is
  // wired and stored in one expression, since what OnClick returns is assigned to adBtn; the close
  // button is wired but not kept.
  const SpinOffer offer = BuildSpinOffer(root);
  dialog.adBtn = offer.watch.OnClick(dialog, &OneMoreTimeDialog::OnClickWatch);
  offer.close.OnClick(dialog, &OneMoreTimeDialog::OnClickedClose);
}

void BuildUpgradeGift(Node& root) {
  auto& dialog = root.Add<ATBUpgradeDialog>();
  Node& panel = kit::Panel(root, "@10009", {580, 770});
  kit::Hero(panel, sprite::Emoji("🎁"), {0, 194}, 180);
  kit::Paragraph(panel, "@20005", {0, 42}, {480, 90}, kit::Prose(34));
  // Both figures are read from the dialog's own constants, so a change there reaches the labels
  // without an edit here.
  kit::Amount(panel, Icon::Cash, {0, -56}, 380).text = "+" + LabelText(ATBUpgradeDialog::kDollars);
  kit::Amount(panel, Icon::Chip, {0, -152}, 380).text = "+" + LabelText(ATBUpgradeDialog::kChips, "N0");
  kit::Button(panel, "Claim", "@10050", kit::kGreen, {0, -280}).OnClick(dialog, &ATBUpgradeDialog::OnClickClaim);
}

void BuildDailyRewardsDialog(Node& root) {
  auto& dialog = root.Add<DailyRewardsDialog>();
  Node& panel = kit::Panel(root, "@10012", {600, 600});
  kit::Paragraph(panel, "@20005", {0, 170}, {500, 90}, kit::Prose(34));
  kit::Rays(panel, {0, 4}, 460, kit::kGold.WithAlpha(0.5f));
  // std::exchange hands over the old x and then moves it on by 166, so the three cards land at
  // -166, 0 and 166. The step is 16 more than the card width of 150, which is the gap between
  // neighbours.
  for (float x = -166; const Icon icon : {Icon::Energy, Icon::Wall, Icon::Shake}) {
    kit::Picture(kit::Card(panel, "Reward", {std::exchange(x, x + 166), 4}, {150, 180}, kit::kBlue), icon, {0, 4}, 112);
  }
  // Bound to the close handler of DialogBase; this builder makes no other button.
  kit::Button(panel, "Ok", "@10046", kit::kGreen, {0, -192}).OnClick(dialog, &DialogBase::OnClickClose);
}

void BuildWinFreeDialog(Node& root) {
  // Its picture is the effect that lies behind it.
  root.Add<WinFreeDialog>().mMaskAlpha = 0.1f;
  kit::Sparkles(kit::Backdrop(root, {640, 600}), {0, 60}, {640, 600}, 16);
}

// Like BuildWinFreeDialog, this binds no click handler, so neither builder gives the player a
// button to press.
void BuildWinFreeAgainDialog(Node& root) {
  root.Add<WinFreeAgainDialog>();
  Node& content = kit::Backdrop(root, {640, 600});
  kit::Hero(content, sprite::Emoji("🎰"), {0, 110}, 280);
  kit::Ribbon(content, "@20105", {0, -110}, 560, kit::kBlue);
}

/// A prize that turns in front of the game's name.
VideoClip TurningPrize(const std::string& art) {
  // The loop yields 12 × 4 = 48 frames, but only 12 different pictures.
  constexpr int kFramesPerTurn = 12;
  constexpr int kTurns = 4;
  VideoClip clip;
  for (int frame = 0; frame < kFramesPerTurn * kTurns; ++frame) {
    // The picture's name is built from step, not from frame, so frames 0, 12, 24 and 36 share one
    // name and one drawing. Anything that makes a frame look different must also become part of
    // the name.
    const int step = frame % kFramesPerTurn;
    // The width follows the cosine to suggest a turning disc: step 0 gives 284, equal to the
    // height, step 3 about 208, and step 6 just 24, the disc seen edge-on. The 24 keeps it from
    // vanishing there, and the absolute value lets it widen again up to step 11.
    const float width = 24 + 260 * std::abs(std::cos(kPi * static_cast<float>(step) / kFramesPerTurn));
    // Captures by value, so art is copied as a string although it came in as a reference. The
    // painter therefore stays valid if it runs after this function has returned.
    clip.frames.push_back(sprite::Painted(fmt::format("clip/{}/{}", art, step), {400, 400}, [=](Painter& painter) {
      painter.Svg(art, Rect::Around({200, 160}, {width, 284}));
      painter.Text("PELLORA", {200, 354}, kit::Golden(72));
    }));
  }
  return clip;
}

}  // namespace

// Takes a component that is already on its node, instead of a root as the other builders do. The
// caller picks the concrete dialog class, and the layout needs no more than the VideoPromptDialog
// part of it.
void BuildVideoPrompt(VideoPromptDialog& dialog) {
  Node& panel = kit::Panel(dialog.node(), "@20043", {580, 680});
  kit::Hero(panel, kit::IconSprite(Icon::Video), {0, 156}, 170);
  kit::Paragraph(panel, "@20106", {0, 4}, {480, 110}, kit::Prose(34));
  kit::Button(panel, "Play", Icon::Video, "@10047", kit::kGreen, {0, -124}, {380, 104})
      .OnClick(dialog, &VideoPromptDialog::OnPlayClicked);
  auto& discard = kit::Button(panel, "Discard", "@10056", kit::kViolet, {0, -238}, {300, 84});
  dialog.discardButton = discard.OnClick(dialog, &VideoPromptDialog::OnCloseClicked).node();
}

// Uses two nested layers: the outer one carries the VideoAdsPlayer component, and the inner one
// holds what the player sees.
void AddVideoAdsPlayer(Node& canvas) {
  auto& ads = kit::Layer(canvas, "VideoAdsPlayer").Add<VideoAdsPlayer>();
  // Must come before the film picture below is made, because that reads the first frame of the
  // first clip as its starting image.
  ads.clips = {TurningPrize("icons/chip"), TurningPrize("icons/cash")};

  Node& screen = kit::Layer(ads.node(), "Player");
  // The wallpaper takes presses, so that they do not fall through to whatever lies under the ad.
  screen.Add<Image>(sprite::Svg("ui/wallpaper")).takesPresses = true;
  kit::Rays(screen, {0, 100}, 1000, kit::kGold.WithAlpha(0.5f));
  ads.player = screen.Add<VideoPlayer>();
  ads.player->screen = kit::Picture(screen, "Film", ads.clips[0].frames[0], {0, 40}, {600, 600});
  Node& countdown = kit::Well(kit::Edge(screen, "Top", kit::kTop), "Countdown", {290, -70}, {90, 90});
  ads.cutLabel = kit::Label(countdown, "", kit::Bold(48), {0, 0}, 70);
  // Switches off the inner layer only. The component sits on the outer layer, which stays active,
  // so it can still switch the screen on.
  screen.SetActive(false);
}

void RegisterSpareDialogs() {
  kit::RegisterDialog("FailedDialog", BuildFailedDialog);
  kit::RegisterDialog("SuccessDialog", BuildSuccessDialog);
  kit::RegisterDialog("OneMoreTimeDialog", BuildOneMoreTimeDialog);
  // The registered name differs from the component's class, ATBUpgradeDialog, so a search for one
  // will not lead to the other.
  kit::RegisterDialog("20to100Dialog", BuildUpgradeGift);
  kit::RegisterDialog("DailyRewardsDialog", BuildDailyRewardsDialog);
  kit::RegisterDialog("DiscardVideoDialog", [](Node& root) { BuildVideoPrompt(root.Add<DiscardVideoDialog>()); });
  kit::RegisterDialog("WinFreeDialog", BuildWinFreeDialog);
  kit::RegisterDialog("WinFreeAgainDialog", BuildWinFreeAgainDialog);
}

}  // namespace pellora::content
