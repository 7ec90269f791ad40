/*
 * Builds four dialogs that ask the player for something: to claim a gift, to update, to rate the
 * game and to write feedback. A builder adds the component, lays out a panel and binds the buttons
 * to the component's methods. What the dialog changes or reads later, such as the stars and the
 * input field, is stored in its fields.
 */
#include <array>

#include "content/dialogs/dialogs.h"
#include "content/kit/kit.h"
#include "ui/one_dollar_dialog.h"
#include "ui/rating_dialogs.h"
#include "ui/update_dialog.h"

namespace pellora::content {
namespace {

using kit::Icon;

/// In characters.
constexpr int kLongestFeedback = 500;

void BuildOneDollarDialog(Node& root) {
  auto& dialog = root.Add<OneDollarDialog>();
  Node& panel = kit::Panel(root, "@10009", {580, 700});
  kit::Hero(panel, sprite::Emoji("🎁"), {0, 150}, 200);
  kit::Paragraph(panel, "@20005", {0, -14}, {480, 90}, kit::Prose(34));
  // Replaces the amount's own text. It is fixed, and does not follow what OnClaimClicked grants.
  kit::Amount(panel, Icon::Cash, {0, -116}, 260).text = "+1";
  kit::Button(panel, "Claim", "@10050", kit::kGreen, {0, -246}).OnClick(dialog, &OneDollarDialog::OnClaimClicked);
}

void BuildUpdateDialog(Node& root) {
  auto& dialog = root.Add<UpdateDialog>();
  Node& panel = kit::Panel(root, "@20039", {580, 590}, kit::kBlue);
  kit::Hero(panel, sprite::Emoji("🚀"), {0, 112}, 170);
  kit::Paragraph(panel, "@20011", {0, -58}, {480, 110}, kit::Prose(34));
  kit::Button(panel, "Upgrade", "@10031", kit::kGreen, {0, -194}, {360, 100})
      .OnClick(dialog, &UpdateDialog::OnUpgradeClicked);
  // The button is stored so that the dialog can take away the way past the update.
  dialog.closeBtn = kit::CloseButton(panel).OnClick(dialog, &UpdateDialog::OnCloseClicked);
}

void BuildRateDialog(Node& root) {
  using Dialog = RateFiveStarDialog;
  auto& dialog = root.Add<Dialog>();
  Node& panel = kit::Panel(root, "@20041", {600, 660});
  kit::Hero(panel, sprite::Emoji("😍"), {0, 156}, 150);
  kit::Paragraph(panel, "@20006", {0, 22}, {500, 80}, kit::Prose(34));

  Node& row = kit::Well(panel, "Stars", {0, -86}, {520, 116});
  // There is a method for each star, so the order here must match the stars from left to right.
  const std::array handlers{&Dialog::OnClickStar1, &Dialog::OnClickStar2, &Dialog::OnClickStar3, &Dialog::OnClickStar4,
                            &Dialog::OnClickStar5};
  for (int i = 0; i < 5; ++i) {
    // The factor i - 2 centres the five: they stand at -196, -98, 0, 98 and 196. Being 96 wide,
    // they leave gaps of 2 and stay inside the row's 520.
    Node& star = kit::Hotspot(row, "Star" + std::to_string(i + 1), {98 * (i - 2), 0}, {96, 96})
                     .OnClick(dialog, handlers[i])
                     .node();
    // The dark star comes first, so that the bright one lies over it; hiding the bright one then
    // leaves a dark shape in its place.
    kit::Picture(star, "Dark", kit::IconSprite(Icon::Star), {0, 2}, {84, 84}, Color::Hex(0x5a3aa0)).mode =
        CanvasQuad::Mode::Silhouette;
    // Holds the bright stars alone, with index 0 for the leftmost.
    dialog.stars.emplace_back(kit::Picture(star, Icon::Star, {0, 2}, 88));
  }

  kit::Button(panel, "Rate", "@10036", kit::kGreen, {0, -228}).OnClick(dialog, &Dialog::OnClickRate);
  kit::CloseButton(panel).OnClick(dialog, &Dialog::OnCloseClicked);
}

void BuildFeedbackDialog(Node& root) {
  auto& dialog = root.Add<FeedbackDialog>();
  Node& panel = kit::Panel(root, "@20037", {620, 630}, kit::kBlue);
  kit::Hero(panel, sprite::Emoji("📝"), {0, 146}, 140);
  kit::Paragraph(panel, "@20038", {0, 20}, {520, 80}, kit::Prose(34));
  // The field is stored for OnClickSubmit, and the limit keeps the text to 500 characters.
  dialog.inputField = kit::Field(panel, "Comment", "...", {0, -78}, {530, 88}, kLongestFeedback);
  kit::Button(panel, "Submit", "@10053", kit::kGreen, {0, -212}).OnClick(dialog, &FeedbackDialog::OnClickSubmit);
  kit::CloseButton(panel).OnClick(dialog, &FeedbackDialog::OnClickClose);
}

}  // namespace

void RegisterPrompts() {
  kit::RegisterDialog("OneDollarDialog", BuildOneDollarDialog);
  kit::RegisterDialog("UpdateDialog", BuildUpdateDialog);
  kit::RegisterDialog("RateFiveStarDialog", BuildRateDialog);
  kit::RegisterDialog("FeedbackDialog", BuildFeedbackDialog);
}

}  // namespace pellora::content
