#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "localhost/handlers.h"
#include "localhost/sizes.h"

namespace pellora::localhost {
namespace {

constexpr int64_t kMaxOfferValue = 10'000'000;
/// Dollars.
constexpr double kMaxOfferWorth = 1000;

}  // namespace

Json LeaveOfferReward(Call& call) {
  const Form& form = call.form;
  const std::string verified =
      fmt::format("user_id={}&type={}&value={}&worth={}", form["user_id"], form["type"], form["value"], form["worth"]);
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
  // The offerwall keeps the user id it was given at login, so the reward follows a device that changed its account.
  const int added = call.db.Run(
      "INSERT INTO offers (account, type, value, worth) "
      "SELECT account, ?, ?, ? FROM accounts JOIN devices USING (udid) WHERE id = ?",
      {type, value, call.form["worth"], ParseNumber<int64_t>(call.form["user_id"]).value_or(0)});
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

Json ConfirmOfferRewards(Call& call) {
  std::vector<int64_t> confirmed;
  for (const std::string_view text : Split(call.form["ids"], ',')) {
    const auto id = ParseNumber<int64_t>(text);
    if (id &&
        call.db.Run("UPDATE offers SET paid = 1 WHERE id = ? AND account = ? AND NOT paid", {*id, call.account})) {
      confirmed.push_back(*id);
    }
  }
  return fmt::format("{}", fmt::join(confirmed, ","));
}

}  // namespace pellora::localhost
