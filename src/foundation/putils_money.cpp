/*
 * Keeps the chip and dollar balances and the rules for changing them. Earned dollars pass through
 * CreditDollars, which stores the capped balance, then adds to the day's and the lifetime sums and
 * may ask for a rating. Spending and refunds rewrite the balance alone and then call the game
 * manager's refresh. Dollars are stored as a float, so subtractions, refunds and price checks are
 * done in whole cents. Two switches can block ordinary earnings, while arena credits, refunds and
 * direct sets pass them by.
 */
#include <algorithm>
#include <cmath>

#include "board/game_manager.h"
#include "engine/core/run_local.h"
#include "foundation/compatible.h"
#include "foundation/const.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "foundation/stored.h"
#include "ui/rating_dialogs.h"

namespace pellora {
namespace {

// Saved balances live under these exact keys. With another spelling a read would find nothing and
// fall back to the default.
constexpr char kChipsKey[] = "starNumber";
constexpr char kLifetimeChipsKey[] = "TOTAL_CHIP_NUM";
constexpr char kDollarsKey[] = "usdNumber";
constexpr char kLifetimeDollarsKey[] = "usdNumber_Total";

// Dollars.
constexpr float kCapGroupA = 18.89f, kCapUnlimited = 195.89f, kCapArena = 200;
constexpr float kPriceGroupB = 0.5f, kPrice = 0.05f;
constexpr float kRatingFrom = 3, kRatingBelow = 10;

/// Dollars at which the day's cash gate closes: in the balance, won on the first day, and won on a later one.
struct CashGate {
  float balance, firstDay, laterDay;
};
constexpr CashGate kGateGroupA{16, 4, 2}, kGate{80, 20, 10};

/// Cents back in the stored form, which is a float of dollars.
float DollarsOf(std::int64_t cents) { return static_cast<float>(static_cast<double>(cents) / 100); }

RunLocal<bool> gAllowAddChips{true};
RunLocal<bool> gAllowAddDollars{true};

// The range is half open: 3.00 asks, 10.00 does not. No earlier ask is remembered here, so each
// credit or set that lands in the range asks again.
void AskForRatingIfDue() {
  const float balance = PUtils::GetUSDNumber();
  if (Compatible::IsGroupA() && balance >= kRatingFrom && balance < kRatingBelow) {
    RateFiveStarDialog::ShowDialog();
  }
}

/// The sums count the whole amount, even when the cap clips the balance.
void CreditDollars(float amount, float cap) {
  // The balance is stored before the sums because AddUSDNumberTotal may take the stored balance as
  // its starting total. With a cap of 18.89, 18.50 plus 1.00 stores 18.89 while the day's sum
  // grows by 1.00.
  setting::SetFloat(kDollarsKey, std::min(PUtils::GetUSDNumber() + amount, cap));
  PUtils::AddOneDayDollarSum(amount);
  PUtils::AddUSDNumberTotal(amount);
  AskForRatingIfDue();
}

}  // namespace

int PUtils::GetStarNumber() { return Prefs::GetInt(kChipsKey, DEFAULT_STAR_NUMBER); }
void PUtils::SetStarNumber(int number) { setting::SetInt(kChipsKey, number); }
int PUtils::GetChipGot() { return Prefs::GetInt(kLifetimeChipsKey); }
void PUtils::AddChipGot(int a) { setting::AddInt(kLifetimeChipsKey, a); }

// While the switch is off the chips are dropped altogether, and the arena count does not move
// either.
void PUtils::AddStarNumber(int number) {
  if (!*gAllowAddChips) return;
  setting::AddInt(kChipsKey, number);
  Statistics::Instance().CountArenaChips(number);
}

void PUtils::SubStarNumber(int number) {
  // 64 bits keep the difference from overflowing before the clamp. Taking 800 from 500 gives -300,
  // which is stored as 0.
  const std::int64_t left = std::int64_t{GetStarNumber()} - number;
  SetStarNumber(static_cast<int>(std::clamp<std::int64_t>(left, 0, GetMaxCoinNumber())));
  GameManager::GetInstance().refreshGameStar();
}

float PUtils::GetUSDNumber() { return Prefs::GetFloat(kDollarsKey, DEFAULT_USD_NUMBER); }
bool PUtils::IsCashLimitActive() { return typed::Bool(Const::CashLimitActive, true); }
void PUtils::SetCashLimitActive(bool active) { typed::SetBool(Const::CashLimitActive, active); }

// Group A is tested first, so the cash limit flag has no effect on its cap.
float PUtils::GetMaxDollarNumber() {
  if (Compatible::IsGroupA()) return kCapGroupA;
  return IsCashLimitActive() ? MAX_USD_NUMBER : kCapUnlimited;
}

// At or above the cap nothing is credited, and the day's and lifetime sums stay as they are.
void PUtils::AddUSDNumber(float number) {
  if (*gAllowAddDollars && GetUSDNumber() < GetMaxDollarNumber()) CreditDollars(number, GetMaxDollarNumber());
}

// Uses the arena's own cap and consults neither the switch nor GetMaxDollarNumber.
void PUtils::AddUSDNumberArena(float number) {
  Logger::Log("调用竞技场加钱接口 => " + NumberText(number));
  CreditDollars(number, kCapArena);
}

void PUtils::SubUSDNumber(float number) {
  const std::int64_t left = std::max<std::int64_t>(GetUSDCents() - ToCents(number), 0);
  setting::SetFloat(kDollarsKey, DollarsOf(left));
  GameManager::GetInstance().refreshGameUSD();
}

// A refund is not a win: it leaves the sums alone and applies no cap. A negative amount counts as
// zero.
void PUtils::ReturnUSDNumber(float number) {
  setting::SetFloat(kDollarsKey, DollarsOf(GetUSDCents() + std::max<std::int64_t>(ToCents(number), 0)));
  GameManager::GetInstance().refreshGameUSD();
}

void PUtils::ReturnStarNumber(int number) {
  const std::int64_t chips = std::int64_t{GetStarNumber()} + std::max(number, 0);
  SetStarNumber(static_cast<int>(std::min<std::int64_t>(chips, GetMaxCoinNumber())));
  GameManager::GetInstance().refreshGameStar();
}

std::int64_t PUtils::ToCents(double dollars) {
  // Far beyond any balance, and within what the conversion holds.
  constexpr double kLimit = 1e15;
  // Converting NaN or an out-of-range double to an integer is undefined, hence this test and the
  // clamp below. Rounding absorbs float error: 0.05f widens to slightly more than 0.05 and still
  // gives 5 cents.
  if (!std::isfinite(dollars)) return 0;
  return static_cast<std::int64_t>(RoundHalfEven(std::clamp(dollars * 100, -kLimit, kLimit)));
}

std::int64_t PUtils::GetUSDCents() { return ToCents(GetUSDNumber()); }
bool PUtils::HasUSDNumber(float price) { return GetUSDCents() >= ToCents(price); }

float PUtils::LackingUSDNumber(float price) {
  return DollarsOf(std::max<std::int64_t>(ToCents(price) - GetUSDCents(), 0));
}

void PUtils::SetUSDNumber(float number) {
  setting::SetFloat(kDollarsKey, std::min(number, GetMaxDollarNumber()));
  AskForRatingIfDue();
}

float PUtils::GetUSDNumberTotal() { return Prefs::GetFloat(kLifetimeDollarsKey); }

// A total that is not yet positive starts from the current balance, which already holds x when
// CreditDollars calls. With balance 0.50 and no total, a credit of 0.25 makes both 0.75.
void PUtils::AddUSDNumberTotal(float x) {
  const float total = GetUSDNumberTotal();
  setting::SetFloat(kLifetimeDollarsKey, total > 0 ? total + x : GetUSDNumber());
}

float PUtils::GetDollarInPlayerAndScene() { return GetUSDNumberTotal() + GameManager::DollarInScene(); }

// Measured on lifetime winnings plus the dollars in the scene, so spending does not lower the
// figure.
bool PUtils::CanGetDollar() { return GetDollarInPlayerAndScene() < GetMaxDollarNumber(); }
float PUtils::GetBuyPrice() { return Compatible::IsGroupB() ? kPriceGroupB : kPrice; }
void PUtils::SetAllowAddChips(bool allow) { *gAllowAddChips = allow; }
void PUtils::SetAllowAddDollars(bool allow) { *gAllowAddDollars = allow; }
bool PUtils::IsRealNew() { return GetUSDNumber() <= 0 && GetStarNumber() <= 0; }

// Both limits are strict. For group A on the first day, a balance of 15 with 3.50 won passes,
// while 4 won that day does not.
bool PUtils::IsConfigA() {
  const CashGate& gate = Compatible::IsGroupA() ? kGateGroupA : kGate;
  const float dayLimit = GetSignInDayNum() == 1 ? gate.firstDay : gate.laterDay;
  return GetUSDNumber() < gate.balance && GetOneDayDollarSum() < dayLimit;
}

std::string PUtils::GetCurrencySymbol() { return GetCountry() == "GB" ? "£" : "$"; }
std::string PUtils::GetCurrencyName() { return GetCountry() == "GB" ? "GBP" : "USD"; }

}  // namespace pellora
