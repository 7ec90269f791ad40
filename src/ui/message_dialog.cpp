/*
 * Opens message boxes through one builder, OpenBox, and tracks the keys of open ones in a shared
 * set. ShowDialog adds a key and OnHidedOver removes it, which frees it for the next box.
 */
#include "ui/message_dialog.h"

#include <set>

#include "engine/core/run_local.h"

namespace pellora {
namespace {

/// The keys of the open boxes.
RunLocal<std::set<int>> uniqueDic;

}  // namespace

MessageDialog& MessageDialog::OpenBox(const std::string& message, Action handler, bool showBanner) {
  auto& dialog = Open<MessageDialog>("MessageDialog", kCanvas);
  dialog.msgLabel->text = message;
  dialog.callback = std::move(handler);
  dialog.mShowBannerAfterHide = showBanner;
  return dialog;
}

void MessageDialog::ShowDialog(const std::string& message, Action handler, int uniqueKey, bool showBanner) {
  // Key 0 goes into the set too but is not tested here, so boxes without a key can stack.
  if (uniqueKey != 0 && uniqueDic->contains(uniqueKey)) return;
  OpenBox(message, std::move(handler), showBanner)._uniqueKey = uniqueKey;
  uniqueDic->insert(uniqueKey);
}

void MessageDialog::Ask(const std::string& question, Action onOk, bool showBanner) {
  OpenBox(question, std::move(onOk), showBanner).closeGo->SetActive(true);
}

void MessageDialog::OnClickOk() {
  Hide();
  if (callback) callback();
}

void MessageDialog::OnHidedOver() { uniqueDic->erase(_uniqueKey); }

}  // namespace pellora
