/*
 * Builds one row per application from the history that GServer already holds when the dialog
 * starts. It asks the host for nothing, so the rows show what the last accepted answer left.
 */
#include "backend/fb_redeem_dialog.h"

#include <algorithm>

#include "foundation/number_text.h"
#include "foundation/putils.h"

namespace pellora {
namespace {

// In canvas units.
constexpr float kRowPitch = 160;
constexpr float kTopMargin = 20;
constexpr float kMinListHeight = 600;

}  // namespace

void FBRedeemItem::SetInfo(const CashLog& log) {
  cashLog = log;
  email->text = log.paymentEmail;
  cash->text = LabelText(log.outAmount);
  time->text = log.updatedAt;
  ShowStatus(log.status);
}

void FBRedeemItem::ShowStatus(int shown) {
  // Statuses count from 1 and the entries from 0: status 2 shows status[1] alone, and 0 or a
  // number past the end hides them all.
  for (int i = 0; i < std::ssize(status); ++i) status[i]->node().SetActive(i + 1 == shown);
}

void FBRedeemDialog::ShowDialog() { Open<FBRedeemDialog>("FBredeemList", kCanvas); }

void FBRedeemDialog::SuperStart() {
  const std::vector<CashLog>& logs = GServer::GetInstance().CashLogs();
  goEmpty->SetActive(logs.empty());
  // Three rows need 3 * 160 = 480 and still get 600; four get 640.
  goContent->SetSize({goContent->Size().x, std::max(kRowPitch * static_cast<float>(logs.size()), kMinListHeight)});

  for (size_t i = 0; i < logs.size(); ++i) {
    const std::string kind = logs[i].cashType == CashOutFile::kGiftCard ? "FBredeemAmazon" : "FBredeemPaypal";
    Node& row = *Ref<Node>(PUtils::InstantiateDump("Prefabs/Dialog/Sub/" + kind, goContent.Get()));
    row.SetName("Log" + NumberText(i));
    row.Get<FBRedeemItem>()->SetInfo(logs[i]);
    row.SetLocalPosition({0, -kTopMargin - kRowPitch * static_cast<float>(i), 0});
  }
}

}  // namespace pellora
