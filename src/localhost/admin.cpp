#include <algorithm>
#include <nlohmann/json.hpp>

#include "localhost/handlers.h"

namespace pellora::localhost {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr size_t kCodeLength = 6;
/// Seconds for which a verification code holds.
constexpr int64_t kCodeLifetime = 10 * 60;
constexpr int64_t kCodeTries = 5;
/// Nobody reviews the applications, so they keep their first status.
constexpr int kStatusPending = 1;

/// The number in international form. Blanks, dashes and brackets may be typed between its digits.
std::string FullNumber(const Call& call, std::string number) {
  constexpr size_t kMinDigits = 4, kMaxDigits = 15;
  std::erase_if(number, [](char c) { return std::string_view(" -()").find(c) != std::string_view::npos; });
  const std::string digits = call.form["country_code"] + number;
  if (number.size() < kMinDigits || digits.size() > kMaxDigits || digits.find_first_not_of(kDigits) != digits.npos) {
    throw Refusal{Code::BadField, "that is not a phone number"};
  }
  return "+" + digits;
}

/// A code is good for one application, and for a few guesses only.
void SpendCode(Call& call, const std::string& phone) {
  const auto sent = call.db.First(
      "UPDATE codes SET tries_left = tries_left - 1 WHERE phone = ? AND expires > ? AND tries_left > 0 RETURNING code",
      {phone, call.now});
  if (!sent || !SameSecret(sent->Text(0), call.form["verify_code"])) {
    throw Refusal{Code::BadField, "the verification code is wrong or has expired"};
  }
  call.db.Run("DELETE FROM codes WHERE phone = ?", {phone});
}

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

}  // namespace

Json SendVerificationCode(Call& call) {
  const std::string phone = FullNumber(call, call.form["phone"]);
  const std::string code = RandomText(kCodeLength, kDigits);
  call.db.Run("REPLACE INTO codes VALUES (?, ?, ?, ?)", {phone, code, call.now + kCodeLifetime, kCodeTries});
  if (call.options.onTextMessage) call.options.onTextMessage(phone, code);
  return Json::object();
}

Json ApplyForCash(Call& call) {
  const Form& form = call.form;
  const int cashType = ParseNumber<int>(form["cash_type"]).value_or(0);
  const Price price = PriceOf(cashType, call.options.country);
  if (form["payment_email"].empty() || form["af_id"].empty()) {
    throw Refusal{Code::BadField, "payment_email or af_id is missing"};
  }
  const std::string phone = FullNumber(call, form["payment_phone"]);
  SpendCode(call, phone);
  call.db.Run(
      "INSERT INTO applications VALUES (NULL, ?, nullif(?, ''), ?, ?, ?, ?, ?, ?)",
      {form["af_id"], form["idfa"], cashType, phone, form["payment_email"], price.paid, price.paidOut, call.now});
  return Json::object();
}

Json ListApplications(Call& call) {
  // Either id will do: the attribution id may not have been known yet when the application was made.
  const auto rows = call.db.Query(
      "SELECT id, af_id, cash_type, phone, email, in_amount, out_amount, time FROM applications "
      "WHERE af_id = ? OR idfa = ? ORDER BY id DESC",
      {call.form["af_id"], call.form["idfa"]});
  Json applications = Json::array();
  for (const Database::Row& row : rows) {
    const std::string time = FormatTime(row.Int(7), "%Y-%m-%d %H:%M:%S");
    applications.push_back({{"id", row.Int(0)},
                            {"af_id", row.Text(1)},
                            {"cash_type", row.Int(2)},
                            {"payment_phone", row.Text(3)},
                            {"payment_email", row.Text(4)},
                            {"in_amount", row.Int(5)},
                            {"out_amount", row.Int(6)},
                            {"created_at", time},
                            {"updated_at", time},
                            {"status", kStatusPending}});
  }
  return applications;
}

Json PriceAdvert(Call& call) { return {{"worth", call.options.adWorth}}; }

}  // namespace pellora::localhost
