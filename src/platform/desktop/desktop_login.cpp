#include "platform/desktop/desktop_login.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/time.h"
#include "platform/config.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/signed_text.h"
#include "platform/desktop/stand_in_screen.h"

namespace pellora::platform::desktop {
namespace {

int64_t Now() { return static_cast<int64_t>(std::floor(Calendar::UnixNow())); }

/// Makes each token unlike every other, on any device at any moment. It plays no part in the game.
std::string Nonce() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace

std::string DesktopLogin::MakeToken(std::string_view key, std::string_view game, std::string_view userId,
                                    int64_t issued, int64_t lifetime, std::string_view nonce) {
  const nlohmann::ordered_json claims{
      {"app", game}, {"user", userId}, {"issued", issued}, {"expires", issued + lifetime}, {"nonce", nonce}};
  const std::string payload = claims.dump();
  const std::string body =
      fmt::format("1.{:02x}", fmt::join(reinterpret_cast<const unsigned char*>(payload.data()),
                                        reinterpret_cast<const unsigned char*>(payload.data()) + payload.size(), ""));
  return body + "." + HmacSha256Hex(key, body);
}

std::string DesktopLogin::ProfileId() {
  if (const std::string& chosen = Config::Current().local.facebookId; !chosen.empty()) return chosen;
  // Fifteen digits, as Facebook's ids have, drawn from an id that the data folder keeps.
  constexpr size_t kDigits = 15;
  std::string id = "1";
  for (const char c : KeptId("facebook_profile")) {
    if (id.size() == kDigits) break;
    if (std::isxdigit(static_cast<unsigned char>(c))) {
      id += static_cast<char>('0' + std::stoi(std::string(1, c), nullptr, 16) % 10);
    }
  }
  return id;
}

void DesktopLogin::Init(Action onInit, std::function<void(bool)> onHide) {
  mOnHide = std::move(onHide);
  Later(std::move(onInit));
}

std::optional<SocialLogin::AccessToken> DesktopLogin::CurrentAccessToken() const {
  if (mExpires <= Now()) return std::nullopt;
  return mToken;
}

void DesktopLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                            std::function<void(const std::optional<LoginResult>&)> answer) {
  mToken.reset();
  const auto close = [this, permissions, answer](bool accepted) {
    if (accepted) {
      const std::string userId = ProfileId();
      const int64_t now = Now();
      mToken = AccessToken{MakeToken(Config::Current().loginKey, kGame, userId, now, kTokenLifetime, Nonce()), userId,
                           permissions};
      mExpires = now + kTokenLifetime;
    }
    mOnHide(true);
    answer(LoginResult{.accessToken = mToken, .cancelled = !accepted});
  };
  const Config::StandIns& local = Config::Current().local;
  if (local.facebookLogin && local.networkReachable && StandInScreen::Open("Login", close)) return mOnHide(false);
  Later([answer] { answer(LoginResult{.error = "The login service cannot be reached"}); });
}

void DesktopLogin::GraphGet(const std::string&, std::function<void(const std::optional<GraphResult>&)> answer) {
  const std::optional<AccessToken> token = CurrentAccessToken();
  const nlohmann::ordered_json profile = token ? nlohmann::ordered_json{{"id", token->userId},
                                                                        {"name", kProfileName},
                                                                        {"picture", {{"data", {{"url", ""}}}}}}
                                               : nlohmann::ordered_json();
  const GraphResult result = token ? GraphResult{.text = profile.dump()} : GraphResult{.error = "Not logged in"};
  Later([answer = std::move(answer), result] { answer(result); });
}

}  // namespace pellora::platform::desktop
