#include "backend/cashout_hold.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <fmt/format.h>
#include <openssl/rand.h>

#include "backend/server2.h"
#include "board/save_moment.h"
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
/// Random bytes of an application's id.
constexpr int kApplyIdBytes = 16;

RunLocal<bool> awaited;
RunLocal<int> sentCount;

Json ToJson(const CashoutHold& hold) {
  return {{"offer", hold.offer}, {"cash_type", hold.cashType}, {"amount", hold.amount}, {"out", hold.outAmount},
          {"sent", hold.sentAt}, {"known", hold.knownIds},     {"apply", hold.applyId}};
}

/// What the offer costs, as a hold counts it: chips, or cents of a dollar.
std::int64_t PriceOf(const CashOutFile& file, bool inChips) {
  return inChips ? RoundToInt(file.InAmount) : PUtils::ToCents(file.InAmount);
}

/// Whether the hold is what some offer costs and pays. Anything else would give back, or charge, what no
/// application ever took.
bool IsAnOffersPrice(const CashoutHold& hold) {
  return std::ranges::any_of(GServer::EveryOffer(), [&](const CashOutFile& file) {
    return file.Id == hold.offer + 1 && file.CashType == hold.cashType &&
           PriceOf(file, hold.InChips()) == hold.amount && file.OutAmount == hold.outAmount;
  });
}

/// 32 hexadecimal digits, never the same twice; empty when no random bytes can be had.
std::string NewApplyId() {
  unsigned char bytes[kApplyIdBytes];
  if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
  return fmt::format("{:02x}", fmt::join(bytes, ""));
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
  hold = {*offer, *cashType, *amount, *out, *sent, {}, json::Text(object, "apply").value_or("")};
  for (const Json& id : known) {
    const auto value = json::Int(id);
    if (!value) return std::nullopt;
    hold.knownIds.push_back(*value);
  }
  if (!IsAnOffersPrice(hold) || hold.sentAt < 0) return std::nullopt;
  return hold;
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

/// For a host that keeps no ids, and a hold stored before applications carried one: the application of the hold's
/// type that the history did not hold before.
bool MayBeThisOne(const CashoutHold& hold, const CashLog& log) {
  if (log.cashType != hold.cashType || std::ranges::find(hold.knownIds, log.id) != hold.knownIds.end()) return false;
  // An application that the host dates too early was made before this one; one it dates unreadably is taken as this.
  const std::optional<std::int64_t> made = UnixTimeOf(log.createdAt);
  return !made || *made >= hold.sentAt - kClockSlack;
}

/// Whether the history lists the hold's application. A history that names its applications lists it only under its
/// own id: an earlier application, or one that the host dates in another zone, is not it.
bool Lists(const CashoutHold& hold, const std::vector<CashLog>& logs) {
  const bool named =
      !hold.applyId.empty() && std::ranges::any_of(logs, [](const CashLog& log) { return !log.applyId.empty(); });
  return std::ranges::any_of(
      logs, [&](const CashLog& log) { return named ? log.applyId == hold.applyId : MayBeThisOne(hold, log); });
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

CashoutHold::Taken CashoutHold::Take(int offer, const CashOutFile& file) {
  if (Pending()) return Taken::Unaffordable;
  CashoutHold hold{offer, file.CashType, 0, file.OutAmount, PUtils::GetCurrentTimestamp(), {}, NewApplyId()};
  for (const CashLog& log : GServer::GetInstance().CashLogs()) hold.knownIds.push_back(log.id);
  hold.amount = PriceOf(file, hold.InChips());
  if (hold.amount <= 0) return Taken::Unaffordable;
  if (hold.InChips()) {
    if (PUtils::GetStarNumber() < hold.amount) return Taken::Unaffordable;
    PUtils::SubStarNumber(static_cast<int>(hold.amount));
  } else {
    if (!PUtils::HasUSDNumber(file.InAmount)) return Taken::Unaffordable;
    PUtils::SubUSDNumber(file.InAmount);
  }
  LocalStorage::SetString(kHoldKey, json::Write(ToJson(hold)));
  // The application leaves in this frame, before the frame's own save; so the hold, and what it took, are saved now.
  if (hold.applyId.empty() || !SaveMoment::Now()) {
    Logger::Error("The cash-out hold cannot be saved, so the application stays here");
    GiveBack();
    return Taken::Unsaved;
  }
  return Taken::Held;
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

Settled CashoutHold::SettleBy(const std::vector<CashLog>& logs, int sent) {
  if (Awaited() || sent != Sent()) return Settled::Nothing;
  const std::optional<CashoutHold> hold = Stored();
  if (!hold) return Settled::Nothing;
  const bool listed = Lists(*hold, logs);
  Logger::Log(FormatInvariant("The cash-out application sent at {0} is {1}", hold->sentAt,
                              listed ? "in the host's history: charged" : "unknown to the host: given back"));
  listed ? Charge() : GiveBack();
  return listed ? Settled::Charged : Settled::GivenBack;
}

bool CashoutHold::Awaited() { return *awaited; }
void CashoutHold::SetAwaited(bool value) {
  *awaited = value;
  if (value) ++*sentCount;
}

int CashoutHold::Sent() { return *sentCount; }

}  // namespace pellora
