#include "ui/update_dialog.h"

namespace pellora {

void UpdateDialog::ShowDialog(bool showClose, std::function<void(bool)> handler) {
  auto& dialog = Build<UpdateDialog>("UpdateDialog", kCanvas);
  dialog.closeBtn->node().SetActive(showClose);
  dialog.closeBtn->interactable = showClose;
  dialog.handler = std::move(handler);
  dialog.Show();
}

void UpdateDialog::OnCloseClicked() {
  Hide();
  if (handler) handler(false);
}

void UpdateDialog::OnUpgradeClicked() {
  if (handler) handler(true);
}

}  // namespace pellora
