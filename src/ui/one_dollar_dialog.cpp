#include "ui/one_dollar_dialog.h"

#include "board/save_moment.h"
#include "engine/core/run_local.h"
#include "foundation/compatible.h"
#include "foundation/putils.h"
#include "sdk/third_party_helper.h"

namespace pellora {
namespace {

/// The dollar balances from which the gift is no longer offered.
constexpr float kLimitGroupA = 15;
constexpr float kLimitGroupB = 75;

RunLocal<bool> showing;

bool BalanceIsLow() {
  const float balance = PUtils::GetUSDNumber();
  return (Compatible::IsGroupA() && balance < kLimitGroupA) || (Compatible::IsGroupB() && balance < kLimitGroupB);
}

}  // namespace

void OneDollarDialog::ShowDialog() {
  if (!PUtils::CanGetDollar() || !Scene::Find(kCanvas) || *showing) return;
  if (!PUtils::IsOneDollarTimeMatch() || !BalanceIsLow()) return;

  PUtils::SetOneDollarTime();
  *showing = true;
  Open<OneDollarDialog>("OneDollarDialog", kCanvas);
  ThirdPartyHelper::TrackEvent("one_dollar_dialog_show");
}

void OneDollarDialog::OnClaimClicked() {
  ThirdPartyHelper::TrackEvent("one_dollar_dialog_claim");
  Hide();
  PUtils::AddDollarWithAnimation(1, 1);
  // The gift's stamp went to disk when it was offered; the dollar goes at once too, not in the next spaced save, or a
  // kill in between would leave the gift taken and never paid.
  SaveMoment::Now();
}

void OneDollarDialog::OnHidedOver() {
  *showing = false;
  ThirdPartyHelper::TrackEvent("one_dollar_dialog_hide");
}

}  // namespace pellora
