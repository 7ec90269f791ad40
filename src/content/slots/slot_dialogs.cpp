/*
 * Builds the two dialogs of the slot machine: the offer of another spin and the summary after a
 * fever. Each builder adds the dialog component to the root first, then lays out the panel and
 * connects its buttons and labels to that component. RegisterSlotDialogs ties the builders to the
 * names under which the dialogs are opened.
 */
#include "content/kit/kit.h"
#include "content/slots/slots.h"
#include "slots/once_more_slots_dialog.h"
#include "slots/upgrade_award_dialog.h"

namespace pellora::content {
namespace {

using kit::Icon;

void BuildOnceMoreSlotsDialog(Node& root) {
  auto& dialog = root.Add<OnceMoreSlotsDialog>();
  // The offer comes back without handlers, so this dialog connects both buttons itself; a button
  // left out would do nothing.
  const SpinOffer offer = BuildSpinOffer(root);
  offer.watch.OnClick(dialog, &OnceMoreSlotsDialog::OnClickOk);
  offer.close.OnClick(dialog, &DialogBase::OnClickClose);
}

void BuildFeverSummary(Node& root) {
  auto& dialog = root.Add<UpgradeAwardDialog>();
  Node& panel = kit::Panel(root, "@20009", {600, 840}, kit::kOrange);
  kit::Hero(panel, sprite::Emoji("🔥"), {0, 250}, 140);
  kit::Label(panel, "@10059", kit::Bold(40), {0, 146}, 480);
  dialog.ChipLabel_ = kit::Amount(panel, Icon::Chip, {-30, 66});
  dialog.DollarLabel_ = kit::Amount(panel, Icon::Cash, {-30, -28});
  // Stands at y = 20, about halfway between the amounts at 66 and -28, so it reads as doubling
  // both.
  kit::Pulse(kit::Label(panel, "x2", kit::Golden(76), {206, 20}, 110).node(), 0.1f);

  kit::Paragraph(panel, "@20008", {0, -138}, {500, 110}, kit::Prose(32));
  // OnClick returns the button, so it can be connected and stored in one expression.
  dialog.adBtn = kit::Button(panel, "Watch", Icon::Video, "@10047", kit::kGreen, {0, -264}, {380, 108})
                     .OnClick(dialog, &UpgradeAwardDialog::OnClickWatch);
  dialog.NumLabel_ = kit::Label(panel, "", kit::Prose(26, kit::kLilac), {0, -350}, 400);
  dialog.CloseBtn_ = kit::CloseButton(panel).OnClick(dialog, &UpgradeAwardDialog::OnClickedClose);
}

}  // namespace

// Leaves the choice of handlers to the caller, so other dialogs can show the same offer. The
// returned references are valid only as long as the panel's buttons exist.
SpinOffer BuildSpinOffer(Node& root) {
  Node& panel = kit::Panel(root, "@20033", {600, 680});
  kit::Hero(panel, sprite::Emoji("🎰"), {0, 132}, 210);
  kit::Paragraph(panel, "@20034", {0, -78}, {500, 160}, kit::Prose(40));
  return {kit::Button(panel, "Watch", Icon::Video, "@10047", kit::kGreen, {0, -232}, {380, 108}),
          kit::CloseButton(panel)};
}

void RegisterSlotDialogs() {
  kit::RegisterDialog("OnceMoreSlotsDialog", BuildOnceMoreSlotsDialog);
  // The registered name ends in 2, unlike the class, and has to match the name used to open the
  // dialog.
  kit::RegisterDialog("UpgradeAwardDialog2", BuildFeverSummary);
}

}  // namespace pellora::content
