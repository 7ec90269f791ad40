#include <algorithm>
#include <cmath>

#include "foundation/const.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/stored.h"

namespace pellora {
namespace {

constexpr char kSignInDayKey[] = "signInDaySum";
constexpr char kLastSignInKey[] = "lastSignInTime";
constexpr int kLastCountedDay = 8;
/// Seconds away that earn the one-dollar gift.
constexpr std::int64_t kOneDollarWait = 86400;

std::string Today(const char* stem) { return stem + NumberText(PUtils::GetSignInDayNum()); }
std::string ClicksKey() { return Today("clickSumInDay"); }
std::string RefillsKey() { return Today("recoverSumInDay"); }
std::string DollarsKey() { return Today("dollarSumInDay"); }

std::int64_t WholeSeconds(double seconds) { return static_cast<std::int64_t>(std::floor(seconds)); }

std::string DateText() {
  const DateTime today = Calendar::LocalNow();
  return FormatInvariant("{0:D4}-{1:D2}-{2:D2}", today.year, today.month, today.day);
}

/// The local date on which the day's fevers last started afresh.
constexpr char kFeverDateKey[] = "HOTMODE_NUM_DAY_DATE";

/// From the last counted day on, the day's keys are never reset and add up across days. The daily limits that read
/// them count each calendar day instead, in a sum of their own that starts afresh on each local date.
class CalendarDaySum {
 public:
  explicit CalendarDaySum(std::string stem) : mKey(std::move(stem) + "OnDate"), mDateKey(mKey + "Date") {}

  float Get() const { return Prefs::GetString(mDateKey) == DateText() ? Prefs::GetFloat(mKey) : 0; }
  void Add(float amount) const {
    const float sum = Get() + amount;
    setting::SetString(mDateKey, DateText());
    setting::SetFloat(mKey, sum);
  }

 private:
  std::string mKey;
  std::string mDateKey;
};

const CalendarDaySum& RefillsToday() {
  static const CalendarDaySum sum("recoverSum");
  return sum;
}

const CalendarDaySum& DollarsToday() {
  static const CalendarDaySum sum("dollarSum");
  return sum;
}

bool PastTheLastCountedDay() { return PUtils::GetSignInDayNum() >= kLastCountedDay; }

}  // namespace

std::int64_t PUtils::ConvertToUnixTimestamp(const DateTime& date) { return WholeSeconds(Calendar::FromLocal(date)); }
DateTime PUtils::ConvertFromUnixTimestamp(double seconds) { return Calendar::ToLocal(seconds); }
std::int64_t PUtils::GetCurrentTimestamp() { return WholeSeconds(Calendar::UnixNow()); }

bool PUtils::CheckDateChange(const DateTime& time1, const DateTime& time2) {
  return time1.year != time2.year || time1.month != time2.month || time1.day != time2.day;
}

bool PUtils::CheckDateChange(std::int64_t time1, std::int64_t time2) {
  return CheckDateChange(Calendar::ToLocal(static_cast<double>(time1)), Calendar::ToLocal(static_cast<double>(time2)));
}

int PUtils::GetSignInDayNum() { return std::clamp(Prefs::GetInt(kSignInDayKey, 1), 1, kLastCountedDay); }
void PUtils::AddSignInDayNum() { setting::SetInt(kSignInDayKey, GetSignInDayNum() + 1); }
std::int64_t PUtils::GetLastSignInTime() { return LocalStorage::GetLong(kLastSignInKey); }
void PUtils::SetLastSignInTime() { setting::SetLong(kLastSignInKey, GetCurrentTimestamp()); }

bool PUtils::IsDiffentDaySignIn() {
  const std::int64_t last = GetLastSignInTime();
  return last != 0 && CheckDateChange(last, GetCurrentTimestamp());
}

int PUtils::GetOneDayClickSum() { return Prefs::GetInt(ClicksKey()); }
void PUtils::AddOneDayClickSum() { setting::AddInt(ClicksKey(), 1); }
int PUtils::GetOneDayRecoverSum() {
  return PastTheLastCountedDay() ? static_cast<int>(RefillsToday().Get()) : Prefs::GetInt(RefillsKey());
}

float PUtils::GetOneDayDollarSum() {
  return PastTheLastCountedDay() ? DollarsToday().Get() : Prefs::GetFloat(DollarsKey());
}

void PUtils::AddOneDayDollarSum(float dollar) {
  setting::SetFloat(DollarsKey(), Prefs::GetFloat(DollarsKey()) + dollar);
  DollarsToday().Add(dollar);
}

void PUtils::AddOneDayRecoverSum() {
  setting::AddInt(RefillsKey(), 1);
  RefillsToday().Add(1);
  Logger::Log("AddOneDayRecoverSum => " + NumberText(GetOneDayRecoverSum()));
}

// A launch on a new date and the midnight checkpoint of a game left running both start the day's fevers afresh.
// Whichever comes first on a date does, so that no date gets two days' allowance.
void PUtils::ResetHotModeNumDay() {
  const std::string today = DateText();
  if (DataCore::Singleton().GetString(kFeverDateKey) == today) return;
  DataCore::Singleton().SetString(kFeverDateKey, today);
  typed::SetInt(Const::HotModeNumDay, 0);
}

std::int64_t PUtils::GetFirstStartupTime() { return DataCore::Singleton().GetLong(Const::FirstStartupTime); }

bool PUtils::IsOneDollarTimeMatch() {
  const std::int64_t stamp = DataCore::Singleton().GetLong(Const::OneDollarTime);
  return stamp > 0 && GetCurrentTimestamp() - stamp > kOneDollarWait;
}

void PUtils::SetOneDollarTime() {
  DataCore::Singleton().SetLong(Const::OneDollarTime, GetCurrentTimestamp());
  DataCore::Singleton().Save();
}

}  // namespace pellora
