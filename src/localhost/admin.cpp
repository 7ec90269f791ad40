#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "localhost/handlers.h"

namespace pellora::localhost {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr size_t kCodeLength = 6;
/// Seconds for which a verification code holds.
constexpr int64_t kCodeLifetime = 10 * 60;
constexpr int64_t kCodeTries = 5;
/// Codes that one number, and one device, may be sent in `kSendWindow` seconds. A request without a device id counts
/// for one unknown device.
constexpr int64_t kCodesPerNumber = 5;
constexpr int64_t kCodesPerDevice = 10;
constexpr int64_t kSendWindow = 60 * 60;
/// Digits of a phone number that the history shows.
constexpr size_t kShownDigits = 4;
/// Bytes of the id that an application names itself by; the game's has 32.
constexpr size_t kMaxApplyId = 64;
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

/// Forgets the codes that have expired, and the sends that no longer count.
void Tidy(Call& call) {
  call.db.Run("DELETE FROM codes WHERE expires <= ?", {call.now});
  call.db.Run("DELETE FROM code_sends WHERE time <= ?", {call.now - kSendWindow});
}

/// A code is good for one application, and for a few guesses only.
void SpendCode(Call& call, const std::string& phone) {
  Tidy(call);
  const auto sent = call.db.First(
      "UPDATE codes SET tries_left = tries_left - 1 WHERE phone = ? AND expires > ? AND tries_left > 0 RETURNING code",
      {phone, call.now});
  if (!sent || !SameSecret(sent->Text(0), call.form["verify_code"])) {
    // The data names the field, so that the game can tell the player which one to mend.
    throw Refusal{Code::BadField, "the verification code is wrong or has expired", "verify_code"};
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

/// The device whose record-host token this is. The host keeps only the tokens' digests.
std::string DeviceOf(Call& call, const std::string& token, const char* refusal) {
  const auto device =
      token.empty() ? std::nullopt : call.db.First("SELECT udid FROM devices WHERE token = ?", {Sha256Hex(token)});
  if (!device) throw Refusal{Code::Rejected, refusal};
  return device->Text(0);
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

Json SendVerificationCode(Call& call) {
  const std::string phone = FullNumber(call, call.form["phone"]);
  Tidy(call);
  const std::string byNumber = "phone:" + phone, byDevice = "device:" + call.form["udid"];
  const auto sends = [&](const std::string& sender) {
    return call.db.First("SELECT count(*) FROM code_sends WHERE sender = ?", {sender}).value().Int(0);
  };
  if (sends(byNumber) >= kCodesPerNumber || sends(byDevice) >= kCodesPerDevice) {
    throw Refusal{Code::Refused, "too many verification codes; try again later"};
  }
  call.db.Run("INSERT INTO code_sends VALUES (?, ?), (?, ?)", {byNumber, call.now, byDevice, call.now});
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
  // The install proves itself with its record-host token, as it does to list its applications.
  const std::string udid = DeviceOf(call, form["apply_token"], "the apply_token is not known");
  const std::string phone = FullNumber(call, form["payment_phone"]);
  if (form["apply_id"].size() > kMaxApplyId) throw Refusal{Code::BadField, "apply_id is too long"};
  RequireBalance(call, udid, cashType, price);
  SpendCode(call, phone);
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
