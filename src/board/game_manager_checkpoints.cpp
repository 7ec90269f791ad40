#include <algorithm>

#include "board/game_manager.h"
#include "foundation/const.h"
#include "foundation/data_core.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "slots/hot_mode.h"

namespace pellora {
namespace {

/// A local time of day at which energy and the free skills are refilled.
struct Checkpoint {
  int hour;
  int minute;
  /// Added to the video budget.
  int videos;
  int secondsToNext;
};

constexpr Checkpoint kCheckpoints[] = {{0, 0, 36, 34200}, {9, 30, 30, 28800}, {17, 30, 24, 23400}};
/// Seconds after which a checkpoint that fits none of the three, as after a change of time zone, is given up.
constexpr int64_t kStaleAfter = 12 * 3600;

void StoreCheckTime(int64_t time) {
  DataCore::Singleton().SetLong(Const::TimeCheck, time);
  DataCore::Singleton().Save();
  Logger::Log("下次检查时间：" + Calendar::Text(PUtils::ConvertFromUnixTimestamp(static_cast<double>(time))));
}

/// Stores the first checkpoint after `now`.
void InitCheckTime(int64_t now) {
  const DateTime today = Calendar::LocalNow();
  for (const Checkpoint& checkpoint : kCheckpoints) {
    const int64_t time =
        PUtils::ConvertToUnixTimestamp({today.year, today.month, today.day, checkpoint.hour, checkpoint.minute});
    if (time > now) return StoreCheckTime(time);
  }
  StoreCheckTime(PUtils::ConvertToUnixTimestamp({today.year, today.month, today.day + 1}));
}

void ResetCheckTime(int64_t now, int64_t time) {
  if (time > now - kStaleAfter) return;
  PUtils::AddWatchVideoRemained(Const::MaxWatchVideo);
  InitCheckTime(now);
}

/// None when the time falls in the hour of no checkpoint.
const Checkpoint* CheckpointAt(int64_t time) {
  const int hour = PUtils::ConvertFromUnixTimestamp(static_cast<double>(time)).hour;
  const auto found = std::ranges::find(kCheckpoints, hour, &Checkpoint::hour);
  return time > 0 && found != std::end(kCheckpoints) ? found : nullptr;
}

void Grant(const Checkpoint& checkpoint) {
  PUtils::RecoveryFullCanDragNumber();
  PUtils::AddWatchVideoRemained(checkpoint.videos);
  PUtils::ResetFreeSkillWall();
  PUtils::ResetFreeSkillShake();
  if (checkpoint.hour != 0 || !HotMode::Singleton()) return;
  // Otherwise only a launch starts the count afresh, and a game left running would have no fever on the new day.
  PUtils::ResetHotModeNumDay();
  HotMode::Singleton()->Show();
}

}  // namespace

void GameManager::TimeCheck() {
  const int64_t now = PUtils::GetCurrentTimestamp();
  const int64_t stored = DataCore::Singleton().GetLong(Const::TimeCheck);
  if (stored == 0) return InitCheckTime(now);

  int64_t time = stored;
  while (const Checkpoint* checkpoint = time <= now ? CheckpointAt(time) : nullptr) {
    Grant(*checkpoint);
    time += checkpoint->secondsToNext;
  }
  // Stored even when a change of the clocks has moved the next one off its hour, or these would be granted again.
  if (time != stored) StoreCheckTime(time);
  ResetCheckTime(now, time);
}

}  // namespace pellora
