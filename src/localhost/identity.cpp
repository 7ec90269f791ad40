// The login service's access tokens, as the host checks them. A token is "1.", the hex of a JSON text, ".", and the
// hex HMAC-SHA256 of what comes before that under the login key. The JSON text holds "app" (the game it was given
// to), "user" (the Facebook id), "issued" and "expires" (Unix seconds) and "nonce".

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "localhost/handlers.h"

namespace pellora::localhost {
namespace {

constexpr std::string_view kVersion = "1.";
constexpr std::string_view kGame = "com.pellora.app";
/// Bytes; a token of the login service is a few hundred.
constexpr size_t kMaxTokenSize = 2048;
/// Seconds that the host's clock and the login service's may differ.
constexpr int64_t kClockSkew = 300;

std::string TextOf(const Json& claims, const char* name) {
  const auto member = claims.find(name);
  return member != claims.end() && member->is_string() ? member->get<std::string>() : "";
}

int64_t TimeOf(const Json& claims, const char* name) {
  const auto member = claims.find(name);
  return member != claims.end() && member->is_number_integer() ? member->get<int64_t>() : 0;
}

/// Why a token proves nothing, or nothing when it proves the id.
std::optional<std::string_view> Fault(Call& call, const std::string& facebookId) {
  const std::string& token = call.form["access_token"];
  if (token.empty()) return "the access token is missing";
  if (call.options.loginKey.empty()) return "the host has no login key";
  if (token.size() > kMaxTokenSize || !token.starts_with(kVersion)) return "the access token is malformed";
  const size_t dot = token.rfind('.');
  if (dot < kVersion.size()) return "the access token is malformed";
  const std::string_view body = std::string_view(token).substr(0, dot);
  if (!SameSecret(std::string_view(token).substr(dot + 1), HmacSha256Hex(call.options.loginKey, body))) {
    return "the access token is forged";
  }

  const auto payload = FromHex(body.substr(kVersion.size()));
  const Json claims = payload ? Json::parse(*payload, nullptr, false) : Json();
  if (!claims.is_object()) return "the access token is malformed";
  if (TextOf(claims, "app") != kGame) return "the access token was given to another game";
  if (facebookId.empty() || TextOf(claims, "user") != facebookId) {
    return "the access token is another user's";
  }
  const int64_t expires = TimeOf(claims, "expires");
  if (TimeOf(claims, "issued") > call.now + kClockSkew || expires <= call.now) {
    return "the access token has expired";
  }

  call.db.Run("DELETE FROM access_tokens WHERE expires <= ?", {call.now});
  const std::string digest = Sha1Hex(token);
  const auto shown = call.db.First("SELECT udid FROM access_tokens WHERE digest = ?", {digest});
  if (shown && shown->Text(0) != call.udid) return "the access token was shown by another device";
  if (!shown) call.db.Run("INSERT INTO access_tokens VALUES (?, ?, ?)", {digest, call.udid, expires});
  return std::nullopt;
}

}  // namespace

const std::string& Bounded(const Call& call, std::string_view name, size_t most) {
  const std::string& value = call.form[name];
  if (value.size() > most) throw Refusal{Code::TooLong, fmt::format("{} is longer than {} bytes", name, most)};
  return value;
}

std::string DeviceOf(Call& call, const std::string& token, const char* refusal) {
  const auto device =
      token.empty() ? std::nullopt : call.db.First("SELECT udid FROM devices WHERE token = ?", {Sha256Hex(token)});
  if (!device) throw Refusal{Code::Rejected, refusal};
  return device->Text(0);
}

bool ProvesFacebookId(Call& call, const std::string& facebookId) { return !Fault(call, facebookId); }

void RequireFacebookId(Call& call, const std::string& facebookId) {
  if (const auto fault = Fault(call, facebookId)) throw Refusal{Code::BadAccessToken, std::string(*fault)};
}

}  // namespace pellora::localhost
