#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "localhost/handlers.h"
#include "localhost/sizes.h"

namespace pellora::localhost {
namespace {

/// Digits of a phone number that the history shows.
constexpr size_t kShownDigits = 4;
/// Bytes of the id that an application names itself by; the game's has 32.
constexpr size_t kMaxApplyId = 64;
/// Nobody reviews the applications, so they keep their first status.
constexpr int kStatusPending = 1;

struct Price {
  int64_t paid;     ///< Chips for a gift card, else dollars.
  int64_t paidOut;  ///< Dollars.
};

Price PriceOf(int cashType, const std::string& country) {
  switch (cashType) {
    case 1: return {country == "BR" ? 10'000'000 : 1'000'000, 2};
    case 2: return {20, 20};
    case 3: return {100, 100};
    default: throw Refusal{Code::BadField, "there is no such offer"};
  }
}

/// Refuses an application that the account's balance does not cover once its open applications are taken off.
/// The balance is the one that a device of the account synced last; an application is open unless that device made
/// it and synced after it, when its charge is in the balance already. So two installs of one account cannot both
/// spend what it holds, and a fresh one cannot spend what it does not.
void RequireBalance(Call& call, const std::string& udid, int cashType, const Price& price) {
  const int64_t account = call.db.First("SELECT account FROM devices WHERE udid = ?", {udid}).value().Int(0);
  const auto synced = call.db.First("SELECT balance, synced_by, synced_at FROM accounts WHERE id = ?", {account});
  const Json balance = synced ? Json::parse(synced->Text(0), nullptr, false) : Json();
  const auto amount = [&](const char* name) -> double {
    const auto member = balance.is_object() ? balance.find(name) : balance.end();
    if (member == balance.end() || !member->is_string()) return 0;
    return ParseNumber<double>(member->get<std::string>()).value_or(0);
  };
  const bool chips = cashType == 1;
  // Dollars in cents, as the game counts them.
  const int64_t held =
      call.db
          .First(
              "SELECT coalesce(sum(in_amount), 0) FROM applications WHERE account = ? AND (cash_type = 1) = ? AND "
              "NOT (udid IS ? AND time < ?)",
              {account, int64_t{chips}, synced ? synced->Text(1) : "", synced ? synced->Int(2) : 0})
          .value()
          .Int(0);
  const int64_t have = chips ? static_cast<int64_t>(amount("chips")) : std::llround(amount("money") * 100);
  const int64_t cost = chips ? held + price.paid : (held + price.paid) * 100;
  if (have < cost) throw Refusal{Code::Refused, "the account's balance does not cover the application"};
}

/// A phone number with every digit but the last few as "*"; an address with its name cut to the first letter and
/// "***".
std::string Masked(std::string text) {
  if (const size_t at = text.rfind('@'); at != text.npos) {
    size_t first = std::min<size_t>(1, at);
    while (first < at && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80) ++first;  // The whole letter.
    return text.substr(0, first) + "***" + text.substr(at);
  }
  size_t digits = std::ranges::count_if(text, [](char c) { return c >= '0' && c <= '9'; });
  for (char& c : text) {
    if (c >= '0' && c <= '9' && digits-- > kShownDigits) c = '*';
  }
  return text;
}

}  // namespace

Json ApplyForCash(Call& call) {
  const Form& form = call.form;
  const int cashType = ParseNumber<int>(form["cash_type"]).value_or(0);
  const Price price = PriceOf(cashType, call.options.country);
  if (Bounded(call, "payment_email", kMaxEmailSize).empty() || Bounded(call, "af_id", kMaxAttributionIdSize).empty()) {
    throw Refusal{Code::BadField, "payment_email or af_id is missing"};
  }
  // The install proves itself with its record-host token, as it does to list its applications.
  const std::string udid = DeviceOf(call, form["apply_token"], "the apply_token is not known");
  const std::string phone = FullNumber(call, form["payment_phone"]);
  if (form["apply_id"].size() > kMaxApplyId) throw Refusal{Code::BadField, "apply_id is too long"};
  Bounded(call, "idfa", kMaxAttributionIdSize);
  RequireBalance(call, udid, cashType, price);
  SpendCode(call, udid, phone);
  call.db.Run(
      "INSERT INTO applications (af_id, idfa, cash_type, phone, email, in_amount, out_amount, time, udid, account, "
      "apply_id) VALUES (?, nullif(?, ''), ?, ?, ?, ?, ?, ?, ?, (SELECT account FROM devices WHERE udid = ?), ?)",
      {form["af_id"], form["idfa"], cashType, phone, form["payment_email"], price.paid, price.paidOut, call.now, udid,
       udid, form["apply_id"]});
  return Json::object();
}

Json ListApplications(Call& call) {
  // The attribution ids are no secret, so the install proves itself with its record-host token; its applications
  // are those that name its device.
  const std::string udid = DeviceOf(call, call.form["token"], "the token is not known");
  const auto rows = call.db.Query(
      "SELECT id, af_id, cash_type, phone, email, in_amount, out_amount, time, apply_id FROM applications "
      "WHERE udid = ? ORDER BY id DESC",
      {udid});
  Json applications = Json::array();
  for (const Database::Row& row : rows) {
    const std::string time = FormatTime(row.Int(7), "%Y-%m-%d %H:%M:%S");
    applications.push_back({{"id", row.Int(0)},
                            {"af_id", row.Text(1)},
                            {"cash_type", row.Int(2)},
                            {"payment_phone", Masked(row.Text(3))},
                            {"payment_email", Masked(row.Text(4))},
                            {"in_amount", row.Int(5)},
                            {"out_amount", row.Int(6)},
                            {"created_at", time},
                            {"updated_at", time},
                            {"status", kStatusPending},
                            {"apply_id", row.Text(8)}});
  }
  return applications;
}

Json PriceAdvert(Call& call) { return {{"worth", call.options.adWorth}}; }

}  // namespace pellora::localhost
