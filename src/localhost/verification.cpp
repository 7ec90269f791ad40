// Verification codes for cash-out applications. Only a proven install (its record-host token) asks for and spends a
// code, and each install's codes, tries and limits are its own: a stranger who knows a number can neither replace nor
// use up the codes that its owner's install was sent.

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
/// Codes that one install may be sent in `kSendWindow` seconds to one number, and to all numbers.
constexpr int64_t kCodesPerNumber = 5;
constexpr int64_t kCodesPerInstall = 10;
constexpr int64_t kSendWindow = 60 * 60;

/// Forgets the codes that have expired, and the sends that no longer count.
void Tidy(Call& call) {
  call.db.Run("DELETE FROM verify_codes WHERE expires <= ?", {call.now});
  call.db.Run("DELETE FROM verify_sends WHERE time <= ?", {call.now - kSendWindow});
}

}  // namespace

std::string FullNumber(const Call& call, std::string number) {
  constexpr size_t kMinDigits = 4, kMaxDigits = 15;
  // Blanks, dashes and brackets may be typed between the digits.
  std::erase_if(number, [](char c) { return std::string_view(" -()").find(c) != std::string_view::npos; });
  const std::string digits = call.form["country_code"] + number;
  if (number.size() < kMinDigits || digits.size() > kMaxDigits || digits.find_first_not_of(kDigits) != digits.npos) {
    throw Refusal{Code::BadField, "that is not a phone number"};
  }
  return "+" + digits;
}

Json SendVerificationCode(Call& call) {
  const std::string udid = DeviceOf(call, call.form["token"], "the token is not known");
  const std::string phone = FullNumber(call, call.form["phone"]);
  Tidy(call);
  const int64_t toNumber =
      call.db.First("SELECT count(*) FROM verify_sends WHERE udid = ? AND phone = ?", {udid, phone}).value().Int(0);
  const int64_t toAll = call.db.First("SELECT count(*) FROM verify_sends WHERE udid = ?", {udid}).value().Int(0);
  if (toNumber >= kCodesPerNumber || toAll >= kCodesPerInstall) {
    throw Refusal{Code::Refused, "too many verification codes; try again later"};
  }
  call.db.Run("INSERT INTO verify_sends VALUES (?, ?, ?)", {udid, phone, call.now});
  const std::string code = RandomText(kCodeLength, kDigits);
  call.db.Run("REPLACE INTO verify_codes VALUES (?, ?, ?, ?, ?)",
              {udid, phone, code, call.now + kCodeLifetime, kCodeTries});
  if (call.options.onTextMessage) call.options.onTextMessage(udid, phone, code);
  return Json::object();
}

void SpendCode(Call& call, const std::string& udid, const std::string& phone) {
  // A code is good for one application, and for a few guesses only.
  Tidy(call);
  const auto sent = call.db.First(
      "UPDATE verify_codes SET tries_left = tries_left - 1 "
      "WHERE udid = ? AND phone = ? AND expires > ? AND tries_left > 0 RETURNING code",
      {udid, phone, call.now});
  if (!sent || !SameSecret(sent->Text(0), call.form["verify_code"])) {
    // The data names the field, so that the game can tell the player which one to mend.
    throw Refusal{Code::BadField, "the verification code is wrong or has expired", "verify_code"};
  }
  call.db.Run("DELETE FROM verify_codes WHERE udid = ? AND phone = ?", {udid, phone});
}

}  // namespace pellora::localhost
