/*
 * Converts time away into energy. The time is added to a saved total, which is turned into whole
 * units and cleared, either silently or through the dialog's buttons. The dialog works out its
 * amount once, in Init, and both buttons use that amount.
 */
#include "board/off_line_dialog.h"

#include <algorithm>

#include "board/game_manager.h"
#include "foundation/common.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "sdk/rewarded_play.h"
#include "sdk/third_party_helper.h"

namespace pellora {
namespace {

constexpr int kVideoMultiple = 3;
// Seconds.
constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

// Rounds down to whole units and caps them: if a unit took 60 seconds, 150 seconds would give 2.
// Negative time gives 0.
int EnergyFor(std::int64_t seconds) {
  return static_cast<int>(
      std::clamp<std::int64_t>(seconds / PUtils::GetPowerRecTime(), 0, PUtils::GetMaxCanDragNumber()));
}

void Grant(int energy) {
  PUtils::AddCanDragNumOnLine(energy);
  PUtils::ClearSavedTotalOffLineTime();
  GameManager::GetInstance().RefreshCanDragNumberLabel();
  GameManager::GetInstance().OnEnterIntoGame();
}

}  // namespace

void OffLineDialog::AddTotalOfflineTime() {
  // A clock that was set back adds nothing.
  PUtils::AddTotalOffLineTime(std::max<std::int64_t>(0, GameManager::GetInstance().GetTimeFromLastEnterBackground()));
  Logger::Log("Current Offline Time: " + NumberText(PUtils::GetSavedTotalOffLineTime()));
}

bool OffLineDialog::ShowDialog() {
  const int energy = EnergyFor(PUtils::GetSavedTotalOffLineTime());
  // Leaving before the grant keeps the total, so short absences add up until they are worth a
  // unit.
  if (energy == 0 || !Scene::Find(kCanvas)) return false;
  Grant(energy);
  return true;
}

void OffLineDialog::Init(std::int64_t time) {
  m_earnNum = EnergyFor(time);
  m_earnText = PUtils::FindComponent<Text>(mContent.Get(), "recovery");
  m_earnText->text = LabelText(m_earnNum);
  // For example, 93784 seconds read as 1D2H3M, and the last 4 are dropped.
  m_timeLabel->text = Format("{0}D{1}H{2}M", time / kDay, time % kDay / kHour, time % kHour / kMinute);
}

void OffLineDialog::OnClickReceive() {
  Common::PlaySoundEffect("Common:button");
  Grant(m_earnNum);
  ThirdPartyHelper::TrackEvent("offline_claim");
  Hide();
}

void OffLineDialog::OnClickWatch() {
  Common::PlaySoundEffect("Common:button");
  // The tripled amount, 12 for 4, is left with the game manager. The total is cleared before the
  // video starts, so a later ShowDialog does not grant the same time.
  GameManager::GetInstance().PlayOffLineVideoNum = kVideoMultiple * m_earnNum;
  PUtils::ClearSavedTotalOffLineTime();
  ThirdPartyHelper::TrackEvent("offline_watch");
  PlayRewarded(placement::kOffLine, *this);
}

}  // namespace pellora
