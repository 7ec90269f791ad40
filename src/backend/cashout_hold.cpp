#include "backend/cashout_hold.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

#include "backend/server2.h"
#include "engine/core/run_local.h"
#include "foundation/json_read.h"
#include "foundation/local_storage.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"

namespace pellora {
namespace {

constexpr char kHoldKey[] = "CASHOUT_HOLD";
/// Seconds by which the host's clock may run behind ours when it dates an application.
constexpr std::int64_t kClockSlack = 10 * 60;
/// Far more than any offer costs: chips, and cents.
constexpr std::int64_t kMostChips = std::numeric_limits<int>::max(), kMostCents = 1'000'000'00;

RunLocal<bool> awaited;

Json ToJson(const CashoutHold& hold) {
  return {{"offer", hold.offer},   {"cash_type", hold.cashType}, {"amount", hold.amount},
          {"out", hold.outAmount}, {"sent", hold.sentAt},        {"known", hold.knownIds}};
}

std::optional<CashoutHold> FromJson(const Json& object) {
  CashoutHold hold;
  const auto offer = json::Int(object, "offer");
  const auto cashType = json::Int(object, "cash_type");
  const auto amount = json::Int64(object, "amount");
  const auto out = json::Float(object, "out");
  const auto sent = json::Int64(object, "sent");
  const Json& known = json::Member(object, "known");
  if (!offer || !cashType || !amount || !out || !sent || !known.is_array()) return std::nullopt;
  hold = {*offer, *cashType, *amount, *out, *sent, {}};
  for (const Json& id : known) {
    const auto value = json::Int(id);
    if (!value) return std::nullopt;
    hold.knownIds.push_back(*value);
  }
  const bool offerKnown = hold.offer == GServer::kChipOffer || hold.offer == GServer::kDollarOffer;
  const std::int64_t most = hold.InChips() ? kMostChips : kMostCents;
  const bool sane = offerKnown && hold.cashType >= CashOutFile::kGiftCard && hold.cashType <= CashOutFile::kPayPal100 &&
                    hold.amount > 0 && hold.amount <= most && hold.outAmount >= 0 && hold.sentAt >= 0;
  if (!sane) return std::nullopt;
  return hold;
}

void Store(const CashoutHold& hold) {
  LocalStorage::SetString(kHoldKey, json::Write(ToJson(hold)));
  LocalStorage::Save();
}

/// Stored keys are never deleted, so an ended hold leaves an empty text.
void Clear() {
  LocalStorage::SetString(kHoldKey, "");
  LocalStorage::Save();
}

/// The host dates applications as "yyyy-MM-dd HH:mm:ss" in UTC.
std::optional<std::int64_t> UnixTimeOf(const std::string& text) {
  std::tm parts{};
  char rest = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                  &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &rest) != 6) {
    return std::nullopt;
  }
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  return static_cast<std::int64_t>(timegm(&parts));
}

bool IsThisOne(const CashoutHold& hold, const CashLog& log) {
  if (log.cashType != hold.cashType || std::ranges::find(hold.knownIds, log.id) != hold.knownIds.end()) return false;
  // An application that the host dates too early was made before this one; one it dates unreadably is taken as this.
  const std::optional<std::int64_t> made = UnixTimeOf(log.createdAt);
  return !made || *made >= hold.sentAt - kClockSlack;
}

}  // namespace

std::optional<CashoutHold> CashoutHold::Stored() {
  const std::string text = LocalStorage::GetString(kHoldKey);
  if (text.empty()) return std::nullopt;
  if (std::optional<CashoutHold> hold = FromJson(json::Parse(text))) return hold;
  LocalStorage::KeepDamaged(kHoldKey, text);
  Clear();
  return std::nullopt;
}

bool CashoutHold::Take(int offer, const CashOutFile& file) {
  if (Pending()) return false;
  CashoutHold hold{offer, file.CashType, 0, file.OutAmount, PUtils::GetCurrentTimestamp(), {}};
  for (const CashLog& log : GServer::GetInstance().CashLogs()) hold.knownIds.push_back(log.id);
  if (hold.InChips()) {
    hold.amount = RoundToInt(file.InAmount);
    if (hold.amount <= 0 || PUtils::GetStarNumber() < hold.amount) return false;
    Store(hold);
    PUtils::SubStarNumber(static_cast<int>(hold.amount));
  } else {
    hold.amount = PUtils::ToCents(file.InAmount);
    if (hold.amount <= 0 || !PUtils::HasUSDNumber(file.InAmount)) return false;
    Store(hold);
    PUtils::SubUSDNumber(file.InAmount);
  }
  return true;
}

void CashoutHold::Charge() {
  const std::optional<CashoutHold> hold = Stored();
  if (!hold) return;
  Clear();
  const float paid = hold->InChips() ? static_cast<float>(hold->amount) : static_cast<float>(hold->amount) / 100;
  if (!hold->InChips()) PUtils::SetCashLimitActive(true);
  if (Server2* server = Server2::Singleton()) server->SubmitRedeem(hold->InChips(), paid, hold->outAmount);
}

void CashoutHold::GiveBack() {
  const std::optional<CashoutHold> hold = Stored();
  if (!hold) return;
  Clear();
  if (hold->InChips()) {
    PUtils::ReturnStarNumber(static_cast<int>(hold->amount));
  } else {
    PUtils::ReturnUSDNumber(static_cast<float>(hold->amount) / 100);
  }
}

Settled CashoutHold::SettleBy(const std::vector<CashLog>& logs) {
  if (Awaited()) return Settled::Nothing;
  const std::optional<CashoutHold> hold = Stored();
  if (!hold) return Settled::Nothing;
  const bool listed = std::ranges::any_of(logs, [&](const CashLog& log) { return IsThisOne(*hold, log); });
  Logger::Log(FormatInvariant("The cash-out application sent at {0} is {1}", hold->sentAt,
                              listed ? "in the host's history: charged" : "unknown to the host: given back"));
  listed ? Charge() : GiveBack();
  return listed ? Settled::Charged : Settled::GivenBack;
}

bool CashoutHold::Awaited() { return *awaited; }
void CashoutHold::SetAwaited(bool value) { *awaited = value; }

}  // namespace pellora
