/*
 * Shows the player's rank and the time left in the arena's day on a button. Each ArenaData update
 * sets the rank and restarts the countdown, which fixes an end time and rewrites its label from
 * the clock each second. When the time runs out, the button asks for yesterday's result and for
 * the own row again.
 */
#include "features/arena_button.h"

#include <algorithm>

#include "backend/server2.h"
#include "features/arena_data.h"
#include "features/arena_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"

namespace pellora {

void ArenaCountdown::Restart(const Object& owner, Text& label, Action ended) {
  Stop();
  mLabel = label;
  EndTimeStamp_ = PUtils::GetCurrentTimestamp() + ArenaData::Instance().EndTime();
  if (!Show()) return;
  Timer_ = PUtils::SetInterval(1, owner.Guarded([this, ended = std::move(ended)] {
    if (Show()) return;
    // Stopped first, so that a Restart from within `ended` keeps its new timer.
    Stop();
    if (ended) ended();
  }));
}

bool ArenaCountdown::Show() const {
  const double left = static_cast<double>(EndTimeStamp_) - Calendar::UnixNow();
  // The seconds left are read as a time of day: 3725 gives 01:02:05, and a negative rest gives
  // 00:00:00.
  const DateTime time = Calendar::ToUtc(std::max(left, 0.0));
  mLabel->text = Format("{0:D2}:{1:D2}:{2:D2}", time.hour, time.minute, time.second);
  return left > 0;
}

void ArenaButton::Awake() {
  ArenaData::Instance().On(ArenaData::kDataUpdate, *this, [this] { OnDateUpdate(); });
}

void ArenaButton::Start() {
  if (!ArenaData::Instance().MyRank()) node().SetActive(false);
}

void ArenaButton::OnDateUpdate() {
  if (!Server2::IsArenaOpen()) return node().SetActive(false);
  const ArenaData::Item* own = ArenaData::Instance().MyRank();
  if (!own) return;

  node().SetActive(true);
  RankLabel_->text = LabelText(own->Rank);
  mCountdown.Restart(*this, *TimeLabel_, [] {
    ArenaYesterdayDialog::ShowDialog();
    Server2::Singleton()->ArenaQuerySelf();
  });
}

void ArenaButton::OnClicked() {
  if (Server2::IsArenaOpen()) ArenaDialog::Request();
}

}  // namespace pellora
