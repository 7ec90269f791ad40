/*
 * Pays out rewarded videos and reports advert milestones. When a video closes, its placement key
 * is looked up in a table of rewards, the matching grant runs, and the counter behind that reward
 * then decides whether a milestone event goes out. Revenue takes a separate path: `BeforePlayAd`
 * stores the current sums in the preferences, and `AfterPlayAd` compares them with the new sums
 * and reports the thresholds in between.
 */
#include "sdk/ads_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/server2.h"
#include "board/game_main.h"
#include "board/game_manager.h"
#include "board/skills.h"
#include "engine/storage/prefs.h"
#include "features/pig_dialogs.h"
#include "foundation/local_storage.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/split.h"
#include "foundation/statistics.h"
#include "sdk/kv_utils.h"
#include "sdk/third_party_helper.h"
#include "slots/hot_mode.h"
#include "slots/rlx_machine.h"
#include "ui/message_dialog.h"

namespace pellora {
namespace {

constexpr std::int64_t kFirstDaySeconds = 86400;

/// Dollars. Each sum is rounded to the cents that its counters hold, so that 0.7 + 0.2 reaches 0.9.
struct Revenue {
  // `skills` is shake plus wall. Both it and `energy` are also part of `all`, so one price can
  // move two of the sums.
  double skills = 0, energy = 0, all = 0;

  static Revenue Now() {
    const Statistics& counts = Statistics::Instance();
    const double skills = counts.ShakeAdRevenue() + counts.WallAdRevenue();
    const double all = skills + counts.EnergyAdRevenue() + counts.DoubleRewardAdRevenue() + counts.TapjoyRevenue() +
                       counts.ArenaAdRevenue() + counts.PigAdRevenue() + counts.SlotsAdRevenue();
    // In doubles 0.7 + 0.2 is 0.8999999999999999, which would miss a threshold of 0.9. Energy is a
    // single counter and not a sum, so it needs no rounding.
    return {RoundHalfEven(skills, 2), counts.EnergyAdRevenue(), RoundHalfEven(all, 2)};
  }
};

/// The sums that the first-day events were last measured against, kept so that each event goes out once per install.
constexpr char kSnapshot[] = "AD_REVENUE_SNAPSHOT";

// Reads the three sums in the order in which `KeepSnapshot` writes them: skills, energy, all. A
// part that is missing or is no number counts as 0, so a new install starts from zero.
Revenue KeptSnapshot() {
  const std::vector<std::string> sums = SplitText(Prefs::GetString(kSnapshot), ",");
  const auto sum = [&](size_t i) { return i < sums.size() ? ParseDouble(sums[i]).value_or(0) : 0; };
  return {sum(0), sum(1), sum(2)};
}

/// Saved with the board and the balances; an unchanged snapshot asks for no save.
void KeepSnapshot(const Revenue& sums) {
  const Revenue kept = KeptSnapshot();
  if (kept.skills == sums.skills && kept.energy == sums.energy && kept.all == sums.all) return;
  Prefs::SetString(kSnapshot,
                   fmt::format("{},{},{}", NumberText(sums.skills), NumberText(sums.energy), NumberText(sums.all)));
  LocalStorage::Save();
}

void Track(std::initializer_list<std::string_view> events) {
  for (const std::string_view event : events) ThirdPartyHelper::TrackEvent(event);
}

// Input is off only while the grant itself runs; the callers send their events and raise their
// counters afterwards.
void WithInputBlocked(void (GameManager::*grant)()) {
  GameMain::Singleton()->EnableUIEvent(false);
  (GameManager::GetInstance().*grant)();
  GameMain::Singleton()->EnableUIEvent(true);
}

void GrantEnergy() {
  WithInputBlocked(&GameManager::RecoveryFullCanDragNumber);
  Track({"noEnergy_free", "watch_video_watch_ok"});
  // Counted within the grant, because `AfterAdsCalled` reads the statistics once the grant is done
  // and must find this video included.
  Statistics::Instance().CountAdEnergy();
}

void GrantOfflineEnergy() {
  WithInputBlocked(&GameManager::AddCanDragNumberOffLine);
  Track({"offline_3x", "offline_watch_ok"});
}

void GrantShake() {
  SkillShake::Singleton()->Grant();
  Track({"skill_shake_free", "skill_shake_watch_ok"});
  Statistics::Instance().CountAdShake();
}

void GrantWall() {
  SkillWall::Singleton()->Grant();
  Track({"skill_wall_free", "skill_wall_watch_ok"});
  Statistics::Instance().CountAdWall();
}

void GrantSpin() { RLXMachine::Singleton()->StartRLX(); }

void GrantFeverAgain() {
  HotMode::Singleton()->OnUpgradeAwardCallBack();
  Track({"watch_hotmode_ok"});
  Statistics::Instance().CountAdDouble();
}

void GrantArenaPoints() {
  // Fetched once, so that the points that are counted and those shown in the dialog are the same
  // number.
  const int points = PUtils::GetArenaRewardNum();
  Statistics::Instance().CountArenaChips(points);
  Server2::Singleton()->ArenaQueryToday();
  Statistics::Instance().CountArenaAd();
  MessageDialog::ShowDialog(Format("{0:N0} pt", points));
}

void GrantPig() {
  Statistics::Instance().CountAdPig();
  PigReceiveDialog::ShowDialog();
}

void GrantWinningSpin() {
  Statistics::Instance().CountAdSlots();
  // Set before the spin starts, so that the machine can already see it then. The plain `GrantSpin`
  // reward starts a spin without touching this flag.
  RLXMachine::Singleton()->IsOnceMoreSlots = true;
  GrantSpin();
  Track({"get_slot"});
}

// One row of the reward table. A null `videos` means that the reward has no milestones, and its
// stem stays empty.
struct Reward {
  std::string_view prefix;
  void (*grant)();
  /// For the rewards whose first, 5th, 10th and 15th video are reported.
  int (Statistics::*videos)() const = nullptr;
  std::string_view milestoneStem = {};
};

// Matches the start of the key, case included, so a key may carry a suffix. No prefix in the table
// begins another, so the order of the rows does not matter. The result points into a static table
// and stays valid; it is null for a key without a reward.
const Reward* FindReward(std::string_view key) {
  static constexpr Reward kRewards[] = {
      {"WatchRecoveryClick", GrantEnergy, &Statistics::AdEnergy, "Token_Watch_"},
      {"WatchOffLine", GrantOfflineEnergy},
      {"WatchSkillShake", GrantShake, &Statistics::AdShake, "Shake_Watch_"},
      {"WatchSkillWall", GrantWall, &Statistics::AdWall, "Wall_Watch_"},
      {"WatchOneMoreTime", GrantSpin},
      {"UpgradeAward", GrantFeverAgain},
      {"WatchArena", GrantArenaPoints},
      {"WatchPigVideo", GrantPig},
      {"watchOnceSlots", GrantWinningSpin},
  };
  for (const Reward& reward : kRewards) {
    if (key.starts_with(reward.prefix)) return &reward;
  }
  return nullptr;
}

/// An event's name is the stem and its threshold in tenths of a dollar.
void ReportCrossed(double before, double now, const std::string& stem, std::initializer_list<int> tenths) {
  for (const int tenth : tenths) {
    const double threshold = tenth / 10.0;
    // A `before` that equals the threshold counts as reported already, while a `now` that equals
    // it has just reached it.
    if (before >= threshold || now < threshold) continue;
    const std::string event = stem + NumberText(tenth);
    ThirdPartyHelper::TrackEvent(event);
    Logger::Log("AfterPlayAd:" + event);
  }
}

}  // namespace

void AdsManager::OnAwake() {
  KVUtils::onInterstitialStart().Add(*this, &AdsManager::OnInserAdsStart);
  KVUtils::onInterstitialStop().Add(*this, &AdsManager::OnInserAdsClose);
  KVUtils::OnGetFreeRewardVideoStart().Add(*this, &AdsManager::OnRewardAdsStart);
  KVUtils::OnGetFreeRewardVideoClose().Add(*this, &AdsManager::OnRewardAdsClose);
  KVUtils::onAdsClick().Add(*this, &AdsManager::OnAdsClick);
}

void AdsManager::OnInserAdsStart() { Logger::Log("-------------OnInserAdsStart------------"); }
void AdsManager::OnInserAdsClose() { Logger::Log("-------------OnInserAdsClose------------"); }

// The day's budget shrinks for any key, even one without a reward. The grant has to come before
// `AfterAdsCalled`: the fifth energy video first raises its counter to 5, and only then can
// `Token_Watch_5` be sent.
void AdsManager::OnRewardAdsClose(const std::string& getFreeLockKey, int) {
  Logger::Log("===========RewardAdsCallback: " + getFreeLockKey +
              "===" + (KVUtils::IsGetFreeUnlocked(getFreeLockKey) ? "True" : "False"));
  PUtils::SubWatchVideoRemained();
  if (const Reward* reward = FindReward(getFreeLockKey)) reward->grant();
  AfterAdsCalled(getFreeLockKey);
}

// With the stem "Token_Watch_", a count of 1 sends `Token_Watch_first_time` and a count of 10
// sends `Token_Watch_10`; counts between the milestones send nothing.
void AdsManager::AfterAdsCalled(const std::string& _Key) {
  const Reward* reward = FindReward(_Key);
  if (!reward || !reward->videos) return;
  const int videos = (Statistics::Instance().*reward->videos)();
  const std::string stem(reward->milestoneStem);
  if (videos == 1) ThirdPartyHelper::TrackEvent(stem + "first_time");
  if (videos == 5 || videos == 10 || videos == 15) ThirdPartyHelper::TrackEvent(stem + NumberText(videos));
}

// Moves the baseline to the present sums, so revenue counted before this call cannot trigger a
// threshold in the next `AfterPlayAd`.
void AdsManager::BeforePlayAd() { KeepSnapshot(Revenue::Now()); }

void AdsManager::AfterPlayAd() {
  // Exactly 86400 seconds still belongs to the first day. After that nothing is reported, the
  // `User_value_` events included, and the snapshot stays as it is.
  if (PUtils::GetCurrentTimestamp() - PUtils::GetFirstStartupTime() > kFirstDaySeconds) return;
  // The snapshot kept at the end takes the larger of each pair, so a sum that has dropped does not
  // lower the baseline here.
  const Revenue before = KeptSnapshot(), now = Revenue::Now();
  ReportCrossed(before.skills, now.skills, "24h_skillsad_90_LTV_", {3, 5, 7});
  ReportCrossed(before.energy, now.energy, "24h_tokenad_LTV_", {3, 5, 7});
  ReportCrossed(before.all, now.all, "24h_ad_LTV_", {4, 5, 7, 9});
  // A second series over the same sum with its own steps: going from 0.35 to 0.62 sends
  // `24h_ad_LTV_` 4 and 5 above, then `User_value_` 4, 5 and 6.
  ReportCrossed(before.all, now.all, "User_value_", {3, 4, 5, 6, 7});
  // A threshold that has been reported is not reported again by the next price, nor in the next run.
  KeepSnapshot(
      {std::max(before.skills, now.skills), std::max(before.energy, now.energy), std::max(before.all, now.all)});
}

}  // namespace pellora
