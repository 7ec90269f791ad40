#include <algorithm>
#include <nlohmann/json.hpp>

#include "localhost/handlers.h"
#include "localhost/sizes.h"

namespace pellora::localhost {
namespace {

/// Digits of a phone number that the history shows.
constexpr size_t kShownDigits = 4;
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
  Bounded(call, "idfa", kMaxAttributionIdSize);
  SpendCode(call, udid, phone);
  call.db.Run(
      "INSERT INTO applications (af_id, idfa, cash_type, phone, email, in_amount, out_amount, time, udid) "
      "VALUES (?, nullif(?, ''), ?, ?, ?, ?, ?, ?, ?)",
      {form["af_id"], form["idfa"], cashType, phone, form["payment_email"], price.paid, price.paidOut, call.now, udid});
  return Json::object();
}

Json ListApplications(Call& call) {
  // The attribution ids are no secret, so the install proves itself with its record-host token; its applications
  // are those that name its device.
  const std::string udid = DeviceOf(call, call.form["token"], "the token is not known");
  const auto rows = call.db.Query(
      "SELECT id, af_id, cash_type, phone, email, in_amount, out_amount, time FROM applications "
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
                            {"status", kStatusPending}});
  }
  return applications;
}

Json PriceAdvert(Call& call) { return {{"worth", call.options.adWorth}}; }

}  // namespace pellora::localhost
