/*
 * Exchanges plain forms with the admin host and keeps the player's offers and application history
 * in one shared instance. A history answer is parsed into mCashLogs and then handed to
 * CashoutHold, which may charge or give back a price that is still held. The offers exist only
 * after InitCashoutFiles has run.
 */
#include "backend/gserver.h"

#include <nlohmann/json.hpp>

#include "backend/cashout_hold.h"
#include "backend/requests.h"
#include "backend/server2.h"
#include "engine/core/run_local.h"
#include "engine/storage/prefs.h"
#include "foundation/compatible.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"

namespace pellora {
namespace {

constexpr char kGroupSubmitted[] = "SUBMIT_GROUP";

constexpr CashOutFile kGiftCard{1, 1'000'000, 2, CashOutFile::kGiftCard};
constexpr CashOutFile kGiftCardBrazil{1, 10'000'000, 2, CashOutFile::kGiftCard};
constexpr CashOutFile kPayPal20{2, 20, 20, CashOutFile::kPayPal20};
constexpr CashOutFile kPayPal100{2, 100, 100, CashOutFile::kPayPal100};
// A stored hold is read back only if its type, price and payout match an entry here. When a price
// changes, the old entry has to stay for as long as holds taken at that price may still be stored.
constexpr CashOutFile kEveryOffer[] = {kGiftCard, kGiftCardBrazil, kPayPal20, kPayPal100};

Form IdentityForm() {
  return {{"bundle_id", field::BundleId()},
          {"timestamp", field::Timestamp()},
          {"af_id", field::AfId()},
          {"idfa", field::Idfa()}};
}

/// Sets `target` when there is a value, and tells whether there was.
template <class T>
bool Take(T& target, std::optional<T> value) {
  if (value) target = std::move(*value);
  return value.has_value();
}

}  // namespace

bool CashLog::Load(const Json& object) {
  CashLog log;
  // The chain stops at the first member that does not load. It fills a local record, so a partly
  // read entry never reaches this one.
  const bool whole =
      Take(log.id, json::Int(object, "id")) && Take(log.afId, json::Text(object, "af_id")) &&
      Take(log.cashType, json::Int(object, "cash_type")) &&
      Take(log.paymentPhone, json::Text(object, "payment_phone")) &&
      Take(log.paymentEmail, json::Text(object, "payment_email")) &&
      Take(log.inAmount, json::Float(object, "in_amount")) && Take(log.outAmount, json::Float(object, "out_amount")) &&
      Take(log.createdAt, json::Text(object, "created_at")) && Take(log.updatedAt, json::Text(object, "updated_at")) &&
      Take(log.status, json::Int(object, "status"));
  // Optional, so it stays out of the chain above. When no entry of a history has an id,
  // CashoutHold matches by type, known ids and date instead.
  log.applyId = json::Text(object, "apply_id").value_or("");
  if (whole) *this = std::move(log);
  return whole;
}

bool BalanceFile::Load(const Json& object) {
  // Missing and unreadable numbers become -1 and are refused together with negative ones; 0 is a
  // valid balance.
  const float newMoney = json::Float(object, "money").value_or(-1);
  const int newChips = json::Int(object, "chips").value_or(-1);
  if (newMoney < 0 || newChips < 0) return false;
  money = newMoney;
  chips = newChips;
  return true;
}

bool BalanceFile::LoadJson(std::string_view text) { return Load(json::Parse(text)); }

std::string BalanceFile::ToJson() const {
  return JsonText({{"money", NumberText(money)}, {"chips", NumberText(chips)}});
}

GServer& GServer::GetInstance() {
  static RunLocal<GServer> instance_;
  return *instance_;
}

std::span<const CashOutFile> GServer::EveryOffer() { return kEveryOffer; }

void GServer::InitCashoutFiles() {
  const bool brazil = PUtils::GetCountry() == "BR";
  // The order has to match kChipOffer and kDollarOffer. Brazil gets the 100 dollar offer whatever
  // the group; elsewhere group A gets 20 and the rest 100.
  mCashOutFiles = {brazil ? kGiftCardBrazil : kGiftCard, !brazil && Compatible::IsGroupA() ? kPayPal20 : kPayPal100};
}

void GServer::Post(std::string_view path, Form form, AnswerHandler handler, Action errorHandler) {
  HttpHelper::PostAsync(AdminHostUrl(path), std::move(form), AnswerOnMainThread(std::move(handler)),
                        OnMainThread(std::move(errorHandler)));
}

void GServer::RequestCashoutLogs(std::function<void(Settled)> then, Action failed) {
  // The record host's token shows the admin host that the applications asked for are this install's own.
  Form form = IdentityForm();
  form["token"] = Server2::GetAuthToken();
  // The count is captured when the request is made. If it is 1 here and another application leaves
  // before the answer, Sent() is 2 by then, and SettleBy leaves the newer hold alone.
  Post(
      "/api/cash_apply_list", std::move(form),
      [then = std::move(then), sent = CashoutHold::Sent()](const std::string& answer) {
        const Settled settled = GetInstance().LoadCashLogs(answer, sent);
        if (then) then(settled);
      },
      std::move(failed));
}

Settled GServer::LoadCashLogs(const std::string& answer) { return LoadCashLogs(answer, CashoutHold::Sent()); }

Settled GServer::LoadCashLogs(const std::string& answer, int sent) {
  const Json object = json::Parse(answer);
  const Json& list = json::Member(object, "data");
  // Null data counts as an empty history, since empty() is true for null. Such an answer clears
  // the list, and a hold that it settles is given back. Any other refusal returns before the old
  // list is touched.
  if (json::Int(object, "status") != 1 || !(list.is_array() || list.empty())) return Settled::Nothing;
  mCashLogs.clear();
  for (const Json& element : list) {
    if (CashLog log; log.Load(element)) mCashLogs.push_back(std::move(log));
  }
  // Runs after the refill, because the hold is looked up in the new list.
  return CashoutHold::SettleBy(mCashLogs, sent);
}

void GServer::SubmitGroup(const std::string& group) {
  if (Prefs::HasKey(kGroupSubmitted)) return;
  // Stored before the post leaves, so a second call sends nothing even while the first is under
  // way.
  Prefs::SetInt(kGroupSubmitted, 1);
  Form form = IdentityForm();
  form["test_no"] = "1";
  form["test_name"] = "20/100";
  form["test_group"] = group;
  form["test_group_name"] = group;
  Post("/api/ab_test_tag", std::move(form));
}

}  // namespace pellora
