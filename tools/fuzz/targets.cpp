/*
 * Names the fuzz targets and holds the two that need no running game, along with the helpers they
 * share. Markup compares the letters read from a text with and without its tags, and then wraps
 * them. HostRequests plays the lines of an input through a Client, which completes and signs the
 * fields, calls the local service directly, and carries tokens and codes from one answer into
 * later requests. A target reports a failure by throwing.
 */
#include "fuzz/targets.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/scripted_host.h"
#include "engine/ui/text_lines.h"
#include "localhost/form.h"
#include "localhost/text.h"
#include "platform/desktop/desktop_login.h"
#include "platform/desktop/signed_text.h"

namespace pellora::fuzz {
namespace {

// The signature covers the token, the decoded fields and the key, while the fields are sent as
// they were given. With token T, the field a=x%20y is hashed as Ta=x y followed by the key.
std::string Signed(std::string_view fields, const std::string& token) {
  std::vector<std::string> decoded;
  for (const std::string_view field : localhost::Split(fields, '&')) {
    const std::string_view name = Cut(field, '=').first;
    // Decoding each field as a form of its own gives a repeated name its own value: a=1&a=2 is
    // hashed with 1 and 2, not with one of them twice.
    decoded.push_back(fmt::format("{}={}", name, localhost::Form(field)[name]));
  }
  const std::string base = fmt::format("{}{}{}", token, fmt::join(decoded, "&"), ScriptedHost::kSigningKey);
  return fmt::format("{}&signature={}", fields, localhost::Sha1Hex(base));
}

/// A client of a new local host that signs its requests, and uses the tokens and codes that it is sent.
class Client {
 public:
  void Send(std::string_view line) {
    /// Seconds between two requests.
    constexpr int kPause = 5;
    auto [path, given] = Cut(line, ' ');
    // The line is still sent as a request after the day has passed, and its clock moves by the
    // pause as well.
    if (path == "tomorrow") mNow += localhost::kSecondsPerDay;
    mNow += kPause;
    std::string fields(given);
    // The login's install secret comes last, after the fields that are filled in below.
    constexpr std::string_view kSecretField = "&install_secret=";
    const bool secret = fields.ends_with(kSecretField);
    if (secret) fields.resize(fields.size() - kSecretField.size());
    // So does a cash-out application's record-host token, after its code.
    constexpr std::string_view kApplyTokenField = "&apply_token=";
    const bool applyToken = fields.ends_with(kApplyTokenField);
    if (applyToken) fields.resize(fields.size() - kApplyTokenField.size());
    // A field left empty at the end is filled with what the host would be shown by the game or its services.
    if (fields.ends_with("verify_code=")) fields += mCode;
    if (fields.ends_with("access_token=")) {
      // The clock moves before each line, so the last argument differs from line to line.
      fields += platform::desktop::DesktopLogin::MakeToken(
          ScriptedHost::kLoginKey, platform::desktop::DesktopLogin::kGame, "77", mNow,
          platform::desktop::DesktopLogin::kTokenLifetime, std::to_string(mNow));
    } else if (fields.ends_with("&token=")) {
      fields += mToken;
    } else if (fields.ends_with("&verifier=")) {
      // The 10 characters left out are &verifier= itself, so the code covers what stands before
      // it: for a=1&verifier= that is a=1.
      fields += platform::desktop::HmacSha256Hex(ScriptedHost::kOfferwallSecret,
                                                 std::string_view(fields).substr(0, fields.size() - 10));
    }
    if (secret) fields.append(kSecretField).append(kInstallSecret);
    if (applyToken) fields.append(kApplyTokenField).append(mToken);
    // Each line goes out as a GET, signed without a token, and then as a POST, signed with it. A
    // token that the first answer brings is already used by the second.
    Check(mService.Handle({"GET", fmt::format("{}?{}", path, Signed(fields, "")), mToken}));
    Check(mService.Handle({"POST", std::string(path), mToken, Signed(fields, mToken)}));
  }

 private:
  // A refusal is a proper answer, and only a server error fails. JSON that does not parse or has
  // no data member fails too, since the parser then throws.
  void Check(const localhost::Answer& answer) {
    Require(answer.status != localhost::kHttpServerError, "the host failed on a request");
    if (answer.contentType != "application/json") return;
    const nlohmann::json data = nlohmann::json::parse(answer.body).at("data");
    if (data.contains("authorization")) mToken = data["authorization"];
  }

  /// The secret of the install that the client is.
  static constexpr std::string_view kInstallSecret = "Fuzz0Install0Secret0000000000000";

  // The clock, token and code stand before the service because its callbacks use them, so they are
  // made earlier and destroyed later.
  int64_t mNow = static_cast<int64_t>(Driver::kDefaultNow);
  std::string mToken, mCode;
  localhost::Service mService{
      {.signingKey = ScriptedHost::kSigningKey,
       .loginKey = ScriptedHost::kLoginKey,
       .offerwallSecret = ScriptedHost::kOfferwallSecret,
       .now = [this] { return mNow; },
       .onTextMessage = [this](const std::string&, const std::string&, std::string code) { mCode = code; },
       .rivals = 3}};
};

}  // namespace

const std::map<std::string_view, Target (*)()>& Targets() {
  static const std::map<std::string_view, Target (*)()> targets = {{"board", BoardFile},    {"stored", StoredJson},
                                                                   {"answers", HostAnswer}, {"native", NativeMessages},
                                                                   {"markup", Markup},      {"requests", HostRequests}};
  return targets;
}

Target Markup() {
  return [](std::string_view text) {
    /// In font sizes: a few letters, so that most texts wrap.
    constexpr float kLineWidth = 4;
    std::vector<Letter> letters = ReadLetters(text, true);
    const size_t plain = ReadLetters(text, false).size();
    // Reading without markup keeps the tags as letters, which makes its count the upper limit. The
    // two counts may differ only if the text has a < in it.
    Require(letters.size() <= plain, "markup added letters");
    Require(letters.size() == plain || text.find('<') != text.npos, "a text without tags lost letters");
    MeasureLetters(letters, Typeface{});
    size_t laid = 0;
    for (const TextLines::Line& line : TextLines(letters, kLineWidth).lines) laid += line.letters.size();
    // Fewer is allowed, since wrapping may drop letters at a break, but a letter must not land on
    // two lines.
    Require(laid <= letters.size(), "wrapping repeated letters");
  };
}

Target HostRequests() {
  return [](std::string_view input) {
    // A new client and host for each input, so that a failure depends on that input alone and can
    // be repeated from it.
    Client client;
    for (const std::string_view line : localhost::Split(input, '\n')) client.Send(line);
  };
}

// Without a separator the first part is the whole text and the second is empty; a=b=c cut at =
// gives a and b=c. Both are views, so the text must outlive them.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  return {text.substr(0, at), at == text.npos ? std::string_view() : text.substr(at + 1)};
}

// Nothing above the targets catches this, so a failed check ends the process, which the fuzzer
// records as a crash.
void Require(bool holds, const char* otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

}  // namespace pellora::fuzz
