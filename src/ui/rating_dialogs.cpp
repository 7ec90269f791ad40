/*
 * Asks for a star rating and routes the answer. ShowDialog applies the limits and stamps the time;
 * a press on a star only changes defaultStars, and Update repaints the row from it. OnClickRate
 * marks a good rating as given and opens the store page, or hands a poor one to FeedbackDialog,
 * which posts it with the typed text.
 */
#include "ui/rating_dialogs.h"

#include "backend/server2.h"
#include "engine/core/run_local.h"
#include "engine/storage/prefs.h"
#include "foundation/common.h"
#include "foundation/local_storage.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "sdk/kv_base.h"

namespace pellora {
namespace {

constexpr char kShowTimeKey[] = "RATE_FIVE_SHOW_TIME";
constexpr char kRatedKey[] = "RATE_FIVE";
/// Seconds from one prompt to the next.
constexpr int kPromptInterval = 86400;
/// The fewest stars that lead to the store's page.
constexpr int kGoodRating = 4;

RunLocal<bool> IsShowing_;
/// The rating that led to the feedback form.
RunLocal<int> rateStar;

}  // namespace

void RateFiveStarDialog::ShowDialog() {
  if (PUtils::IsPlayerOrganic() || *IsShowing_) return;
  const std::int64_t now = PUtils::GetCurrentTimestamp();
  // With a stamp of 100000, the prompt is due again from 186400 on.
  if (LocalStorage::GetLong(kShowTimeKey, 0) > now - kPromptInterval) return;

  LocalStorage::SetLong(kShowTimeKey, now);
  if (Prefs::HasKey(kRatedKey)) return;
  *IsShowing_ = true;
  // The direct Update lights the right stars without waiting for the next frame.
  Open<RateFiveStarDialog>("RateFiveStarDialog", kCanvas).Update();
}

void RateFiveStarDialog::Update() {
  for (int i = 0; const auto& star : stars) star->SetEnabled(i++ < defaultStars);
}

void RateFiveStarDialog::OnClickStar(int star) {
  Common::PlaySoundEffect("Common:button");
  // Pressing the highest lit star takes it off: at 3, star 3 gives 2, while star 5 gives 5.
  // Pressing star 1 at 1 leaves 0.
  defaultStars = defaultStars == star ? star - 1 : star;
}

void RateFiveStarDialog::OnClickRate() {
  OnCloseClicked();
  if (defaultStars < kGoodRating) return FeedbackDialog::ShowDialog(defaultStars);
  Prefs::SetInt(kRatedKey, 1);
  LocalStorage::Save();
  KvSdk::Base::KVBase::OpenRatePage(PUtils::GetPackageId());
}

void RateFiveStarDialog::OnCloseClicked() {
  Common::PlaySoundEffect("Common:button");
  Hide();
}

void RateFiveStarDialog::OnHidedOver() { *IsShowing_ = false; }

void FeedbackDialog::ShowDialog(int star) {
  *rateStar = star;
  Open<FeedbackDialog>("FeedbackDialog", kCanvas);
}

void FeedbackDialog::OnClickSubmit() {
  OnClickClose();
  Logger::Log("Your feedback: (" + inputField->Value() + ")");
  Server2::PostFeedback(inputField->Value(), *rateStar);
}

void FeedbackDialog::OnClickClose() {
  Common::PlaySoundEffect("Common:button");
  Hide();
}

}  // namespace pellora
