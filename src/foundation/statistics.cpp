/*
 * Keeps the play counters, saves them on the device and restores them from the record host. One
 * table pairs each counter with its stored name, and both loading and saving walk it. Host data
 * goes through Restore, which fills a copy and replaces the live counters only if every expected
 * member was present. During play the Count methods raise the counters without overflow and mark
 * them dirty, and StatisticsSaver writes them out at intervals.
 */
#include "foundation/statistics.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <span>

#include "backend/server2.h"
#include "foundation/event_center.h"
#include "foundation/local_storage.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/saturate.h"

namespace pellora {
namespace {

using Record = StatisticsRecord;
using Counter = int Record::*;

constexpr char kStoredKey[] = "STATISTICS";
/// Seconds.
constexpr float kSaveInterval = 20;

// These names are the saved format. A renamed entry would no longer find the value stored under
// its old name.
constexpr std::pair<const char*, Counter> kStoredNames[] = {
    {"chip1", &Record::Chip1_},
    {"chip2", &Record::Chip2_},
    {"chip3", &Record::Chip3_},
    {"chip4", &Record::Chip4_},
    {"chip5", &Record::Chip5_},
    {"dollar1", &Record::Dollar1_},
    {"dollar2", &Record::Dollar2_},
    {"dollar3", &Record::Dollar3_},
    {"dollar4", &Record::Dollar4_},
    {"dollar5", &Record::Dollar5_},
    {"ad_energy", &Record::AdEnergy_},
    {"ad_wall", &Record::AdWall_},
    {"ad_shake", &Record::AdShake_},
    {"ad_double", &Record::AdDouble_},
    {"ad_pig", &Record::AdPig_},
    {"ad_reslots", &Record::AdSlots_},
    {"click_sum", &Record::ClickSum_},
    {"fever_sum", &Record::FeverSum_},
    {"pig_progress", &Record::PigProgress_},
    {"slot_run", &Record::SlotRun_},
    {"slot1", &Record::Slot1_},
    {"slot2", &Record::Slot2_},
    {"slot3", &Record::Slot3_},
    {"slot4", &Record::Slot4_},
    {"slot5", &Record::Slot5_},
    {"slot6", &Record::Slot6_},
    {"slot7", &Record::Slot7_},
    {"slot8", &Record::Slot8_},
    {"slot_miss", &Record::SlotMiss_},
    {"fever_chips", &Record::FeverChips_},
    {"fever_dollar", &Record::FeverDollar_},
    {"total_trophy", &Record::TotalTrophy_},
    {"daily_trophy", &Record::DailyTrophy_},
    {"cashout_coin", &Record::CashOutCoin_},
    {"buyused_coin", &Record::BuyUsedCoin_},
    {"arena_money", &Record::ArenaMoney_},
    {"arena_ad", &Record::ArenaAd_},
    {"arena_chips", &Record::ArenaChips_},
    {"shake_ad_revenue", &Record::ShakeAdRevenue_},
    {"wall_ad_revenue", &Record::WallAdRevenue_},
    {"energy_ad_revenue", &Record::EnergyAdRevenue_},
    {"arena_ad_revenue", &Record::ArenaAdRevenue_},
    {"double_reward_ad_revenue", &Record::DoubleRewardAdRevenue_},
    {"tapjoy_revenue", &Record::TapjoyRevenue_},
    {"pig_ad_revenue", &Record::PigAdRevenue_},
    {"slots_ad_revenue", &Record::SlotsAdRevenue_},
    {"login_times", &Record::LoginTimes_},
};
// A counter added to the record without a row here stops the build. It compares sizes only, so a
// row naming the wrong counter would still get through.
static_assert(std::size(kStoredNames) * sizeof(int) == sizeof(Record), "every counter is stored");

constexpr Counter kChips[] = {&Record::Chip1_, &Record::Chip2_, &Record::Chip3_, &Record::Chip4_, &Record::Chip5_};
constexpr Counter kDollars[] = {&Record::Dollar1_, &Record::Dollar2_, &Record::Dollar3_, &Record::Dollar4_,
                                &Record::Dollar5_};
// The position gives the host's member name, counted from 1, so the order matters: Slot1_ is "1"
// and SlotMiss_ is "9".
constexpr Counter kSlots[] = {&Record::Slot1_, &Record::Slot2_, &Record::Slot3_, &Record::Slot4_,   &Record::Slot5_,
                              &Record::Slot6_, &Record::Slot7_, &Record::Slot8_, &Record::SlotMiss_};

/// Reads the record host's members into a copy of a record, and notes whether they were all there.
class Restore {
 public:
  // Starts from a copy of the current counters, so those the host does not send, such as the ad
  // revenues and login times, keep their values.
  explicit Restore(const Record& current) : mRecord(current) {}

  Restore& Coins(const Json& coins) {
    Numbered(json::Member(coins, "money"), kDollars);
    Numbered(json::Member(coins, "chips"), kChips);
    Take(json::Int(coins, "cup_chips"), mRecord.TotalTrophy_);
    // No daily count is read from the host, so the day's trophies start again at zero, and this
    // does not affect whether the read was whole.
    mRecord.DailyTrophy_ = 0;
    TakeMoney(json::Float(coins, "arena_money"), mRecord.ArenaMoney_);
    Take(json::Int(coins, "arena_ad_chips"), mRecord.ArenaChips_);
    Take(json::Int(coins, "apply_chips"), mRecord.CashOutCoin_);
    Take(json::Int(coins, "buy_chips"), mRecord.BuyUsedCoin_);
    return *this;
  }

  Restore& Counts(const Json& counts) {
    const Json& ad = json::Member(counts, "ad");
    Take(json::Int(ad, "energy"), mRecord.AdEnergy_);
    Take(json::Int(ad, "wall"), mRecord.AdWall_);
    Take(json::Int(ad, "shake"), mRecord.AdShake_);
    Take(json::Int(ad, "double"), mRecord.AdDouble_);
    Take(json::Int(ad, "arena"), mRecord.ArenaAd_);
    Take(json::Int(ad, "pig"), mRecord.AdPig_);
    Take(json::Int(ad, "reslots"), mRecord.AdSlots_);
    Take(json::Int(counts, "click"), mRecord.ClickSum_);
    Take(json::Int(counts, "fever"), mRecord.FeverSum_);
    Take(json::Int(counts, "pig_progress"), mRecord.PigProgress_);
    Take(json::Int(counts, "double_chips"), mRecord.FeverChips_);
    TakeMoney(json::Float(counts, "double_money"), mRecord.FeverDollar_);
    Numbered(json::Member(counts, "slots"), kSlots);
    return *this;
  }

  bool Whole() const { return mWhole; }

  // All or nothing: with a single member missing, the record keeps what it had.
  bool ApplyTo(Record& record) const {
    if (mWhole) record = mRecord;
    return mWhole;
  }

 private:
  void Take(std::optional<int> number, int& counter) {
    // Once false it stays false, so one missing number spoils the whole read. The zero stored
    // below then stays in the copy, which ApplyTo does not use.
    mWhole = mWhole && number;
    counter = number.value_or(0);
  }

  // The host sends dollars and the counters hold hundredths, so 12.5 is taken as 1250.
  void TakeMoney(std::optional<float> dollars, int& counter) {
    Take(dollars ? std::optional(Record::Hundredths(*dollars)) : std::nullopt, counter);
  }

  /// The members "1", "2" and so on.
  void Numbered(const Json& object, std::span<const Counter> counters) {
    int number = 0;
    // The number is raised before use, so the first counter reads member "1".
    for (const Counter counter : counters) Take(json::Int(object, NumberText(++number)), mRecord.*counter);
  }

  Record mRecord;
  bool mWhole = true;
};

/// Adds one to the counter whose number, counted from 1, follows the stem in the key.
void CountKind(Record& record, std::span<const Counter> counters, const std::string& stem, std::string_view key) {
  int number = 0;
  for (const Counter counter : counters) {
    // With the stem "chip0" the key "chip03" raises the third counter. A key that fits none
    // changes nothing.
    if (key == stem + NumberText(++number)) record.*counter = SaturatingAdd(record.*counter, 1);
  }
}

}  // namespace

// Drops fractions of a cent: 1.239 becomes 123. The float overload multiplies in float on purpose
// of precision: 0.29f times 100 rounds to 29 there, while in double it stays just below and would
// truncate to 28.
int StatisticsRecord::Hundredths(float dollars) { return RoundToInt(std::trunc(dollars * 100.0f)); }
int StatisticsRecord::Hundredths(double dollars) { return RoundToInt(std::trunc(dollars * 100.0)); }

// With nothing stored the counters stay as they are and are not marked dirty.
void Statistics::LoadStatistics() {
  auto stored = LocalStorage::GetJson<OrderedMap<std::string, int>>(kStoredKey);
  if (!stored) return;
  for (const auto& [name, counter] : kStoredNames) this->*counter = (*stored)[name];
  SetDirty(true);
  Logger::Log("Statistics => " + LocalStorage::GetString(kStoredKey));
}

void Statistics::SaveStatistics() const {
  OrderedMap<std::string, int> stored;
  for (const auto& [name, counter] : kStoredNames) stored[name] = this->*counter;
  LocalStorage::SetJson(kStoredKey, stored);
  LocalStorage::Save();
}

// Relies on PUtils::SetInterval, which makes no timer before a GameMain exists; started too early,
// there would be no periodic save. Each call asks for a timer of its own, so one call per game is
// enough.
void Statistics::StatisticsSaver() {
  PUtils::SetInterval(kSaveInterval, Guarded([this] { SaveStatistics(); }));
}

// A trial read into a blank record that changes no live counter. It lets a caller check both parts
// together, since LoadCoins and LoadCounts each apply on their own and one could succeed without
// the other.
bool Statistics::CanRestore(const Json& coins, const Json& counts) {
  return Restore(Record{}).Coins(coins).Counts(counts).Whole();
}

bool Statistics::LoadCoins(const Json& coins) { return Restore(*this).Coins(coins).ApplyTo(*this); }
bool Statistics::LoadCounts(const Json& counts) { return Restore(*this).Counts(counts).ApplyTo(*this); }

// At the int limit the counter stays there instead of wrapping to a negative number.
void Statistics::Count(int& counter, int amount) {
  counter = SaturatingAdd(counter, amount);
  SetDirty(true);
}

// Keys run from "chip01" to "chip05". The dollar keys below have no zero: "Dollar1" to "Dollar5".
void Statistics::CountChips(std::string_view key) {
  CountKind(*this, kChips, "chip0", key);
  SetDirty(true);
}

void Statistics::CountDollars(std::string_view key) {
  CountKind(*this, kDollars, "Dollar", key);
  SetDirty(true);
}

void Statistics::CountPigProgress() {
  if (!Server2::IsPigletsOpen()) return;
  Count(PigProgress_);
  // Progress stops at the maximum, yet the refresh event is still sent when nothing more can be
  // added.
  PigProgress_ = std::min(PigProgress_, kMaxPigProgress);
  EventCenter::GetInstance().TriggerEvent(EventCenter::kRefreshPigNum);
}

void Statistics::ClearPigProgress() {
  PigProgress_ = 0;
  SetDirty(true);
  EventCenter::GetInstance().TriggerEvent(EventCenter::kRefreshPigNum);
}

// The ad is counted and the progress it was watched for starts over; ClearPigProgress also sends
// the refresh event.
void Statistics::CountAdPig() {
  Count(AdPig_);
  ClearPigProgress();
}

// The total and the day's count rise together, but a restore from the host resets only the day's.
void Statistics::CountTrophy() {
  Count(TotalTrophy_);
  Count(DailyTrophy_);
}

}  // namespace pellora
