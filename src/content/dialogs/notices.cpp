/*
 * Builds the message box, the "no spins" dialog and four short notices. The notices share two
 * builders, which take a dialog component that the registered lambda has just added, so one layout
 * serves several dialog classes. Labels whose text depends on the moment are created empty or with
 * a filler and stored in the dialog's fields.
 */
#include "ui/notices.h"

#include "content/dialogs/dialogs.h"
#include "content/kit/kit.h"
#include "foundation/number_text.h"
#include "ui/message_dialog.h"
#include "ui/no_spin_dialog.h"

namespace pellora::content {
namespace {

using kit::Icon;

void BuildMessageDialog(Node& root) {
  auto& dialog = root.Add<MessageDialog>();
  Node& panel = kit::Panel(root, "@10007", {600, 480}, kit::kBlue);
  Node& well = kit::Well(panel, "Message", {0, 44}, {520, 224});
  dialog.msgLabel = kit::Paragraph(well, "", {0, 0}, {476, 196}, kit::Prose(36));
  // Some messages come from a host.
  dialog.msgLabel->markup = false;
  kit::Button(panel, "Ok", "@10046", kit::kGreen, {0, -144}).OnClick(dialog, &MessageDialog::OnClickOk);
  dialog.closeGo = kit::CloseButton(panel).OnClick(dialog, &DialogBase::OnClickClose).node();
  // Starts hidden, which leaves "Ok" as the way out until the stored node is made active.
  dialog.closeGo->SetActive(false);
}

// The title, the emoji and the icon tell one shortage from another; the amount is left to the
// dialog through mLakeLabel.
void BuildShortage(ShortageDialog& dialog, std::string title, std::string_view emoji, Icon icon) {
  Node& panel = kit::Panel(dialog.node(), std::move(title), {580, 620});
  kit::Hero(panel, sprite::Emoji(emoji), {0, 134}, 160);
  kit::Label(panel, "@10022", kit::Prose(36), {0, 6}, 480);
  dialog.mLakeLabel = kit::Amount(panel, icon, {0, -74}, 380);
  kit::Button(panel, "Ok", "@10046", kit::kGreen, {0, -208}).OnClick(dialog, &ShortageDialog::OnCloseClicked);
}

// Stores nothing in the dialog and binds a method of the base class, so it fits dialogs without
// fields of their own.
void BuildPlainNotice(DialogBase& dialog, std::string title, std::string_view emoji, std::string text) {
  Node& panel = kit::Panel(dialog.node(), std::move(title), {580, 590});
  kit::Hero(panel, sprite::Emoji(emoji), {0, 116}, 160);
  kit::Paragraph(panel, std::move(text), {0, -52}, {480, 130}, kit::Prose(34));
  kit::Button(panel, "Ok", "@10046", kit::kGreen, {0, -194}).OnClick(dialog, &DialogBase::OnClickClose);
}

// Shows "0" until the dialog writes to the label that this answers.
Text& ClockField(Node& panel, std::string name, Vec2 position) {
  return kit::Label(kit::Well(panel, std::move(name), position, {116, 96}), "0", kit::Golden(58), {0, 0}, 100);
}

void BuildNoSpinDialog(Node& root) {
  auto& dialog = root.Add<NoSpinDialog>();
  Node& panel = kit::Panel(root, "@10006", {600, 660});
  kit::Hero(panel, sprite::Emoji("⏰"), {0, 160}, 150);
  kit::Paragraph(panel, "@20014", {0, 22}, {500, 96}, kit::Prose(32));

  dialog.hourLabel = ClockField(panel, "Hours", {-150, -86});
  dialog.minLabel = ClockField(panel, "Minutes", {0, -86});
  dialog.secondsLabel = ClockField(panel, "Seconds", {150, -86});
  // The fields are 116 wide and 150 apart, so the colons, 30 wide, stand in gaps of 34.
  for (const float x : {-75.0f, 75.0f}) kit::Label(panel, ":", kit::Golden(58), {x, -82}, 30);

  // The price follows the dialog's constant, but the 40 beside the energy picture is fixed text
  // and has to be changed by hand.
  auto& buy =
      kit::Button(panel, "Buy", Icon::Cash, LabelText(NoSpinDialog::kPrice), kit::kGreen, {84, -220}, {260, 100});
  buy.OnClick(dialog, &NoSpinDialog::OnBuy);
  kit::Picture(panel, Icon::Energy, {-180, -218}, 84);
  kit::Label(panel, "40", kit::Bold(48), {-96, -218}, 80);

  // It hangs below the panel, which so looks whole without it.
  auto& offers = kit::Button(panel, "Offers", Icon::Star, "@20043", kit::kOrange, {0, -400}, {430, 100});
  // The panel ends at -330 and this button begins at -350. The node is stored so that the dialog
  // can show or hide it.
  dialog.TapjoyGo_ = offers.OnClick(dialog, &NoSpinDialog::OnTapjoyClicked).node();
  kit::CloseButton(panel).OnClick(dialog, &NoSpinDialog::OnCloseClicked);
}

}  // namespace

void RegisterNotices() {
  kit::RegisterDialog("MessageDialog", BuildMessageDialog);
  kit::RegisterDialog("NoSpinDialog", BuildNoSpinDialog);
  // The lambda adds the concrete class, and the builder sees it as a ShortageDialog.
  kit::RegisterDialog("NoCashDialog",
                      [](Node& root) { BuildShortage(root.Add<NoCashDialog>(), "@20031", "👛", Icon::Cash); });
  kit::RegisterDialog("NoCoinDialog",
                      [](Node& root) { BuildShortage(root.Add<NoCoinDialog>(), "@20030", "💰", Icon::Chip); });
  kit::RegisterDialog("NoTaskDialog",
                      [](Node& root) { BuildPlainNotice(root.Add<NoTaskDialog>(), "@20032", "🎯", "@20029"); });
  kit::RegisterDialog("NonetDialog",
                      [](Node& root) { BuildPlainNotice(root.Add<NonetDialog>(), "@10008", "📡", "@10032"); });
}

}  // namespace pellora::content
