/*
 * Shows what a fever has won and offers a rewarded video for it. The amounts come from the fever
 * singleton, which must exist by then, and the dialog's name in the scene is what keeps a second
 * one from opening. From there the player either starts the video or declines, and declining hands
 * the reel value back to the caller's handler.
 */
#include "slots/upgrade_award_dialog.h"

#include "foundation/common.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "sdk/rewarded_play.h"
#include "sdk/third_party_helper.h"
#include "slots/hot_mode.h"
#include "ui/no_spin_dialog.h"
#include "ui/offers.h"

namespace pellora {
namespace {

constexpr std::string_view kName = "UpgradeAwardDialog2";
/// Seconds before the offer can be declined.
constexpr float kCloseDelay = 3;

}  // namespace

bool UpgradeAwardDialog::ShowDialog(std::function<void(int)> closeHandler, int reelValue) {
  // Without a video left there is nothing to offer, so the other dialog takes its place. The
  // answer is still true, but `closeHandler` is dropped without a call.
  if (PUtils::GetWatchVideoRemained() <= 0) {
    NoSpinDialog::ShowDialog();
    return true;
  }
  if (Scene::Find(kName)) return false;
  Build<UpgradeAwardDialog>(kName, kDialogNode).Show(std::move(closeHandler), reelValue);
  return true;
}

bool UpgradeAwardDialog::IsOpen() { return Scene::Find(kName) != nullptr; }

void UpgradeAwardDialog::Show(std::function<void(int)> closeHandler, int reelValue) {
  mCloseHandler = std::move(closeHandler);
  mReelValue = reelValue;
  const HotMode& fever = *HotMode::Singleton();
  DollarLabel_->text = DollarLabelText(fever.GetDollarGot());
  ChipLabel_->text = LabelText(fever.GetChipGot(), "N0");
  NumLabel_->text = RemainingText(PUtils::GetWatchVideoRemained());

  // Hidden before the dialog appears, so that it cannot be declined in the first 3 seconds. The
  // timer is stopped when the dialog has been hidden.
  CloseBtn_->node().SetActive(false);
  DialogBase::Show();
  DelayTimer_ = After(kCloseDelay, [this] { CloseBtn_->node().SetActive(true); });
}

void UpgradeAwardDialog::OnClickWatch() {
  // The flag is never set back, so a second tap cannot ask for another video.
  if (std::exchange(isAction_, true)) return;
  Common::PlaySoundEffect("Common:button");
  if (!PlayRewarded(placement::kUpgradeAward, *this, adBtn.Get())) {
    // No video could play, and the dialog has gone: the offer is over.
    HotMode::Singleton()->OnSummaryDone();
    return;
  }
  // Reached only when `PlayRewarded` answered true, so failed attempts are not tracked.
  ThirdPartyHelper::TrackEvent("watch_hotmode");
}

// Hides the dialog before calling the handler, which may be empty.
void UpgradeAwardDialog::OnClickedClose() {
  Hide();
  if (mCloseHandler) mCloseHandler(mReelValue);
}

}  // namespace pellora
