#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "localhost/handlers.h"
#include "localhost/sizes.h"

namespace pellora::localhost {
namespace {

constexpr int64_t kMaxOfferValue = 10'000'000;
/// Dollars.
constexpr double kMaxOfferWorth = 1000;
/// Bytes of an offerwall's name for a completed offer.
constexpr size_t kMaxTransactionSize = 100;

}  // namespace

Json LeaveOfferReward(Call& call) {
  const Form& form = call.form;
  // Each callback names its offer, so that one told again is not paid again.
  const std::string& transaction = form["transaction_id"];
  if (transaction.empty() || transaction.size() > kMaxTransactionSize) {
    throw Refusal{Code::BadField, "transaction_id is missing or too long"};
  }
  const std::string verified = fmt::format("user_id={}&type={}&value={}&worth={}&transaction_id={}", form["user_id"],
                                           form["type"], form["value"], form["worth"], form["transaction_id"]);
  if (call.options.offerwallSecret.empty() ||
      !SameSecret(form["verifier"], HmacSha256Hex(call.options.offerwallSecret, verified))) {
    throw Refusal{Code::BadSignature, "the verifier does not match"};
  }
  Bounded(call, "worth", kMaxNumberSize);
  const std::string& type = call.form["type"];
  const int64_t value = ParseNumber<int64_t>(call.form["value"]).value_or(0);
  const double worth = ParseNumber<double>(call.form["worth"]).value_or(-1);
  if ((type != "chips" && type != "energy") || value <= 0 || value > kMaxOfferValue ||
      !(worth >= 0 && worth <= kMaxOfferWorth)) {
    throw Refusal{Code::BadField, "type, value or worth is out of range"};
  }
  // An offerwall tells again of an offer until it hears that the host has it: it is answered as done, and paid once.
  if (call.db.First("SELECT 1 FROM offers WHERE transaction_id = ?", {transaction})) return Json::object();
  // The offerwall keeps the user id it was given at login, so the reward follows a device that changed its account.
  const int added = call.db.Run(
      "INSERT INTO offers (account, type, value, worth, transaction_id) "
      "SELECT account, ?, ?, ?, ? FROM accounts JOIN devices USING (udid) WHERE id = ?",
      {type, value, call.form["worth"], transaction, ParseNumber<int64_t>(call.form["user_id"]).value_or(0)});
  if (added == 0) throw Refusal{Code::BadField, "the user is not known"};
  return Json::object();
}

Json ListOfferRewards(Call& call) {
  Json rewards = Json::array();
  for (const Database::Row& row : call.db.Query(
           "SELECT id, type, value, worth FROM offers WHERE account = ? AND NOT paid ORDER BY id", {call.account})) {
    rewards.push_back({{"id", row.Int(0)}, {"type", row.Text(1)}, {"value", row.Int(2)}, {"worth", row.Text(3)}});
  }
  return rewards;
}

/// Hands the rewards over to the calling device. The game keeps what it asked for until it has credited what the
/// answer confirms, and asks again after a quit or a kill: a reward already handed over to this device is confirmed
/// again, and one handed over to another is not.
Json ConfirmOfferRewards(Call& call) {
  std::vector<int64_t> confirmed;
  if (call.udid.empty()) return "";
  for (const std::string_view text : Split(call.form["ids"], ',')) {
    const auto id = ParseNumber<int64_t>(text);
    if (id && std::ranges::find(confirmed, *id) == confirmed.end() &&
        call.db.Run("UPDATE offers SET paid = 1, paid_to = ?3 WHERE id = ?1 AND account = ?2 AND "
                    "(NOT paid OR paid_to IS ?3)",
                    {*id, call.account, call.udid})) {
      confirmed.push_back(*id);
    }
  }
  return fmt::format("{}", fmt::join(confirmed, ","));
}

}  // namespace pellora::localhost
