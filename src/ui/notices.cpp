/*
 * Opens the notices for a lack of cash or coins, an empty task, no network and the game's rules.
 * The two shortage dialogs format their own amount and share Fill, which stores the text and the
 * close handler. A handler runs only after its dialog has been told to hide.
 */
#include "ui/notices.h"

#include "foundation/compatible.h"
#include "foundation/number_text.h"
#include "sdk/third_party_helper.h"

namespace pellora {

void ShortageDialog::Fill(std::string lake, Action handler) {
  mCloseHandler = std::move(handler);
  mLakeLabel->text = std::move(lake);
}

void ShortageDialog::OnCloseClicked() {
  Hide();
  if (mCloseHandler) mCloseHandler();
}

void NoCashDialog::ShowDialog(float lake, Action handler) {
  Open<NoCashDialog>("NoCashDialog", kCanvas).Fill(LabelText(lake, "0.00"), std::move(handler));
}

void NoCoinDialog::ShowDialog(int lake, Action handler) {
  Open<NoCoinDialog>("NoCoinDialog", kCanvas).Fill(LabelText(lake), std::move(handler));
}

void NoTaskDialog::ShowDialog() {
  ThirdPartyHelper::TrackEvent("no_task_dialog_show");
  Open<NoTaskDialog>("NoTaskDialog", kCanvas);
}

void NoTaskDialog::OnHidedOver() { ThirdPartyHelper::TrackEvent("no_task_dialog_hide"); }

void NonetDialog::ShowDialog() { Open<NonetDialog>("NonetDialog", kCanvas); }

void InfoDialog::ShowDialog(Action handler) {
  auto& page = Build<InfoDialog>("Info", kDialogNode);
  page.Show(std::move(handler));
  page.node().Stretch();
}

void InfoDialog::Show(Action onReturn) {
  // The Show declared in this class hides the base's, so the base call has to be qualified.
  DialogBase::Show();
  handler = std::move(onReturn);
}

void InfoDialog::SuperStart() {
  // One test decides both lists: a player outside group A gets the group B parts.
  const bool groupA = Compatible::IsGroupA();
  for (const auto& part : ForGroupA_) part->SetActive(groupA);
  for (const auto& part : ForGroupB_) part->SetActive(!groupA);
}

void InfoDialog::OnClickReturn() {
  HideAtOnce();
  if (handler) handler();
}

}  // namespace pellora
