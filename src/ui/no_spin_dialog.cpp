/*
 * Counts down to a stored time while the player has no videos left, and offers a paid refill or
 * the offerwall meanwhile. Update calls UpdateTime about once a second, which refreshes the labels
 * and closes the dialog when it finds videos available again. Each button hides the dialog,
 * whether or not its action succeeds.
 */
#include "ui/no_spin_dialog.h"

#include "foundation/common.h"
#include "foundation/const.h"
#include "foundation/data_core.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "sdk/tapjoy_button.h"
#include "sdk/tapjoy_utils.h"
#include "sdk/third_party_helper.h"
#include "tables/strings_template.h"
#include "ui/message_dialog.h"
#include "ui/offers.h"

namespace pellora {

void NoSpinDialog::ShowDialog() {
  Build<NoSpinDialog>("NoSpinDialog", kCanvas).Show(nullptr, DialogPopupMode::ShowImmidiate);
}

void NoSpinDialog::SuperAwake() {
  DialogBase::SuperAwake();
  if (!PUtils::IsTapjoyEnabled()) TapjoyGo_->SetActive(false);
}

void NoSpinDialog::Update() {
  timeClock += Time::Delta();
  if (timeClock <= 1) return;
  timeClock = 0;
  UpdateTime();
}

void NoSpinDialog::UpdateTime() {
  if (PUtils::GetWatchVideoRemained() > 0) return Hide();

  const double left = static_cast<double>(DataCore::Singleton().GetLong(Const::TimeCheck)) - Calendar::UnixNow();
  // Once the stored time has passed, the labels keep their last values.
  if (left < 0) return;
  // The seconds left are read as a time of day: 3725 becomes 1 hour, 2 minutes, 5 seconds. A wait
  // of 24 hours or more would lose its days.
  const DateTime wait = Calendar::ToUtc(left);
  hourLabel->text = LabelText(wait.hour);
  minLabel->text = LabelText(wait.minute);
  secondsLabel->text = LabelText(wait.second);
}

void NoSpinDialog::OnCloseClicked() {
  Common::PlaySoundEffect("Common:button");
  Hide();
}

void NoSpinDialog::OnBuy() {
  Common::PlaySoundEffect("Common:button");
  if (BuyFullEnergy(kPrice)) ThirdPartyHelper::TrackEvent("noEnergy_buy_noads");
  Hide();
}

void NoSpinDialog::OnTapjoyClicked() {
  Hide();
  if (!TapJoyUtils::Singleton()->IsOfferWallLoaded()) return MessageDialog::ShowDialog(StringsTemplate::Text("@20075"));
  ThirdPartyHelper::TrackEvent("Tapjoy_button_clicked_noads");
  TapjoyDialog::ShowDialog([] {
    ThirdPartyHelper::TrackEvent("Tapjoy_dialog_clicked_noads");
    TapJoyUtils::Singleton()->ShowOfferWall();
  });
}

}  // namespace pellora
