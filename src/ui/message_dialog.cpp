#include "ui/message_dialog.h"

#include <set>

#include "engine/core/run_local.h"

namespace pellora {
namespace {

/// The keys of the open boxes.
RunLocal<std::set<int>> uniqueDic;

}  // namespace

void MessageDialog::ShowDialog(const std::string& message, Action handler, int uniqueKey, bool showBanner) {
  if (uniqueKey != 0 && uniqueDic->contains(uniqueKey)) return;
  auto& dialog = Open<MessageDialog>("MessageDialog", kCanvas);
  dialog.msgLabel->text = message;
  dialog.callback = std::move(handler);
  dialog._uniqueKey = uniqueKey;
  dialog.mShowBannerAfterHide = showBanner;
  uniqueDic->insert(uniqueKey);
}

void MessageDialog::OnClickOk() {
  Hide();
  if (callback) callback();
}

void MessageDialog::OnHidedOver() { uniqueDic->erase(_uniqueKey); }

}  // namespace pellora
