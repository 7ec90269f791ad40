/*
 * Runs the piggy bank's two dialogs. PigDialog shows the progress and, once the bank is full,
 * offers the button for the rewarded video. PigReceiveDialog draws dollars or chips while it
 * opens, credits the prize at once, and then plays the opening animation, the reveal and the
 * flight of the prize. The later steps are display, so closing early costs the player nothing.
 */
#include "features/pig_dialogs.h"

#include <algorithm>
#include <array>

#include "board/game_manager.h"
#include "engine/animation/skeleton.h"
#include "foundation/arrival.h"
#include "foundation/common.h"
#include "foundation/event_center.h"
#include "foundation/g.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "sdk/kv_utils.h"
#include "sdk/rewarded_play.h"
#include "sdk/third_party_helper.h"

namespace pellora {
namespace {

/// The chance of the dollar, in percent, for balances up to each amount.
struct Odds {
  float balance;
  int percent;
};
// Has to stay sorted by balance, because IsDollars searches it with lower_bound.
constexpr std::array<Odds, 10> kOdds{
    {{10, 100}, {20, 80}, {30, 64}, {40, 52}, {50, 41}, {60, 33}, {70, 17}, {80, 9}, {90, 5}, {95, 3}}};
/// Within this many dollars of the cap the prize is always chips.
constexpr float kCapMargin = 5;

constexpr int kFlights = 10;
/// Seconds that the prize takes to appear, and that the dialog stays after it is taken.
constexpr float kRevealTime = 1;
constexpr float kLingerTime = 1.5f;

}  // namespace

void PigDialog::ShowDialog() {
  if (!Scene::Find("PigDialog")) Open<PigDialog>("PigDialog", kDialogNode);
}

void PigDialog::SuperAwake() {
  DialogBase::SuperAwake();
  OnRefreshPigNum();
  EventCenter::GetInstance().StartListening(EventCenter::kRefreshPigNum, *this, [this](Object*) { OnRefreshPigNum(); });
}

void PigDialog::OnRefreshPigNum() {
  const int progress = Statistics::Instance().PigProgress();
  const bool full = progress >= Statistics::kMaxPigProgress;
  textPrecent->text = Format("{0}/{1}", progress, Statistics::kMaxPigProgress);
  barImage->fillAmount = static_cast<float>(progress) / Statistics::kMaxPigProgress;
  for (const auto& part : {recBtn, recText}) part->SetActive(full);
  for (const auto& part : {noRecBtn, noRecText}) part->SetActive(!full);
}

void PigDialog::OnClickWatch() {
  // A click that is turned down here makes no sound, starts no video and is not tracked.
  if (!KVUtils::CanClick("watchPigVideo", 1)) return;
  Common::PlaySoundEffect("Common:button");
  PlayRewarded(placement::kPig, *this);
  ThirdPartyHelper::TrackEvent("watch_video_watch");
}

void PigReceiveDialog::ShowDialog() {
  // Also guards the credit below: a second call while the dialog is open pays nothing.
  if (Scene::Find("PigReceiveDialog")) return;
  auto& dialog = Open<PigReceiveDialog>("PigReceiveDialog", kDialogNode);
  // The video has emptied the bank: the prize is the player's from now on, whatever becomes of the dialog.
  dialog.mPrize = dialog.mIsDollar ? CreditDollarsNow(PUtils::AddUSDNumber, kDollarPrize, kFlights)
                                   : CreditChipsNow(PUtils::AddStarNumber, kChipPrize, kFlights);
  dialog.mIsDollar ? GameManager::GetInstance().refreshGameUSD() : GameManager::GetInstance().refreshGameStar();
}

bool PigReceiveDialog::IsDollars() {
  const float balance = PUtils::GetUSDNumber();
  // Finds the first row whose balance is not below the player's: 25 falls in the row of 30 with 64
  // percent, exactly 20 still gets 80, and above 95 there is no row.
  const auto odds = std::ranges::lower_bound(kOdds, balance, {}, &Odds::balance);
  const bool possible = odds != kOdds.end() && balance < PUtils::GetMaxDollarNumber() - kCapMargin;
  // The draw starts at 1, so a chance of 0 never succeeds and the prize is chips. The row is read
  // just when possible is true, which rules out the end iterator.
  return Random::Range(1, 101) <= (possible ? odds->percent : 0);
}

void PigReceiveDialog::SuperAwake() {
  DialogBase::SuperAwake();
  skeGraphic = PUtils::FindComponent<Skeleton>(mContent.Get(), "skeleton");
  mIsDollar = IsDollars();
  if (TreasureDollar) TreasureDollar->SetActive(mIsDollar);
  if (TreasureGold) TreasureGold->SetActive(!mIsDollar);
}

void PigReceiveDialog::SuperStart() { skeGraphic->completed.Add(*this, &PigReceiveDialog::OnAnimationComplete); }

void PigReceiveDialog::OnAnimationComplete() {
  Logger::Log("PigReceiveDialog: the bank is open");
  Node& prize = mIsDollar ? *ImageDollar : *ImageGold;
  // prize is itself a reference, so the capture refers to the node and outlives this method's
  // scope.
  tween::Scale(prize, 1, kRevealTime).With(Ease::InOutElastic).Unscaled().OnComplete(*this, [this, &prize] {
    prize.SetActive(false);
    // The end of the reveal takes the prize by itself, without a click.
    OnClickReceived();
  });
}

void PigReceiveDialog::OnClickReceived() {
  // The order matters: a call that CanClick refuses leaves mIsGet false, so a later one can still
  // succeed. After the first success mPrize has been moved out and must not be used again.
  if (!KVUtils::CanClick("receivedPig", 2) || std::exchange(mIsGet, true)) return;
  PUtils::FlyArrivedPigPrize(std::move(mPrize), mIsDollar, kFlights);
  // Leaves the dialog open for kLingerTime while the prize flies.
  G::Instance()->Delay(kLingerTime, Guarded([this] { Hide(); }));
}

}  // namespace pellora
