/*
 * Offers energy by video, for cash or free, and keeps to one dialog on screen and one choice per
 * dialog. ShowDialog picks the prefab, SuperStart sets the buttons by whether a free refill is
 * left, and the handlers for the three offers share one flag, so that the first press among them
 * wins. Closing does not depend on the flag.
 */
#include "sdk/watch_video_dialog.h"

#include "board/game_main.h"
#include "board/game_manager.h"
#include "foundation/common.h"
#include "foundation/compatible.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "sdk/rewarded_play.h"
#include "sdk/third_party_helper.h"
#include "slots/hot_mode.h"
#include "tables/strings_template.h"
#include "ui/no_spin_dialog.h"
#include "ui/offers.h"

namespace pellora {
namespace {

constexpr char kName[] = "WatchVideoDialog";
/// Units of energy a day after which regeneration is slow in every config group.
constexpr int kFastRecoveryLimit = 400;

}  // namespace

void WatchVideoDialog::ShowDialog() {
  if (Scene::Find(kName)) return;
  if (PUtils::GetWatchVideoRemained() <= 0) return NoSpinDialog::ShowDialog();
  // A running hot mode and an organic player together give "WatchVideoDialogGreenOrganic"; with
  // neither, the plain name is used.
  const std::string variant =
      std::string(HotMode::Runs() ? "Green" : "") + (PUtils::IsPlayerOrganic() ? "Organic" : "");
  // The node takes the plain name whichever variant was built, because the search at the top looks
  // for that one.
  Open<WatchVideoDialog>(kName + variant, kDialogNode).node().SetName(kName);
}

void WatchVideoDialog::SuperStart() {
  const bool free = PUtils::GetFreeRecoverPower() > 0;
  mRemainedLabel->text = RemainingText(PUtils::GetWatchVideoRemained());
  mRemainedLabel->node().SetActive(!free);
  adBtn->node().SetActive(!free);
  FreeBtn_->node().SetActive(free);
  // Only hidden here, never shown: without a free refill the button stays as the prefab has it.
  if (free) BuyButton_->node().SetActive(false);
  BuyPriceLabel_->text = LabelText(PUtils::GetBuyPrice());

  const bool slow = Compatible::GetConfigGroup() == "A" || PUtils::GetOneDayRecoverSum() >= kFastRecoveryLimit;
  DescLabel_->text = StringsTemplate::Text("@20061") + (free ? "" : StringsTemplate::Text(slow ? "@20062" : "@20063"));
}

void WatchVideoDialog::OnClickWatch() {
  if (std::exchange(Clicked_, true)) return;
  // The count may have run out since the dialog opened, so it is read again.
  if (PUtils::GetWatchVideoRemained() <= 0) {
    Hide();
    return Logger::Log("No videos are left today");
  }
  Common::PlaySoundEffect("Common:button");
  PlayRewarded(placement::kEnergy, *this, adBtn.Get());
  ThirdPartyHelper::TrackEvent("watch_video_watch");
  if (HotMode::Runs()) ThirdPartyHelper::TrackEvent("watch_video_watch_hotmode");
}

void WatchVideoDialog::OnClickBuy() {
  if (std::exchange(Clicked_, true)) return;
  Logger::Log("Buy Energy");
  Common::PlaySoundEffect("Common:button");
  // The price is read again rather than taken from the label, and the event is sent only when the
  // call returns true; the dialog hides either way.
  if (BuyFullEnergy(PUtils::GetBuyPrice())) ThirdPartyHelper::TrackEvent("noEnergy_buy");
  Hide();
}

void WatchVideoDialog::OnClickFree() {
  if (std::exchange(Clicked_, true)) return;
  Logger::Log("Free Energy");
  Common::PlaySoundEffect("Common:button");
  PUtils::SetFreeRecoverPowerUsed();
  GameManager::GetInstance().RecoveryFullCanDragNumber();
  GameManager::GetInstance().RefreshCanDragNumberLabel();
  ThirdPartyHelper::TrackEvent("noEnergy_Free");
  Hide();
}

void WatchVideoDialog::OnClickedClose() {
  Hide();
  ThirdPartyHelper::TrackEvent("noEnergy_close");
}

void AdsVideoDialog::ShowDialog(Action play, Action discard) {
  Build<AdsVideoDialog>("AdsVideoDialog", kCanvas).Show(std::move(play), std::move(discard));
}

}  // namespace pellora
