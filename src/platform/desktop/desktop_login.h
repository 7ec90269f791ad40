#pragma once

#include <cstdint>

#include "platform/social_login.h"

namespace pellora::platform::desktop {

/// Asks whether to continue as the sample profile of `local.facebook_id`, and hands out access tokens that the record
/// host can check with the login key.
class DesktopLogin final : public SocialLogin {
 public:
  static constexpr char kProfileName[] = "Sam Rivera";
  /// The game that the tokens are given to.
  static constexpr char kGame[] = "com.pellora.app";
  /// Seconds for which a token holds.
  static constexpr int64_t kTokenLifetime = 60 * 60;

  /// "1.", the hex of the JSON text {"app", "user", "issued", "expires", "nonce"}, ".", and the hex HMAC-SHA256 of
  /// what comes before that under the key.
  static std::string MakeToken(std::string_view key, std::string_view game, std::string_view userId, int64_t issued,
                               int64_t lifetime, std::string_view nonce);
  /// The Facebook id of the profile: the setting's, or one of the data folder's own. Main thread only.
  static std::string ProfileId();

  void Init(Action onInit, std::function<void(bool)> onHide) override;
  std::optional<AccessToken> CurrentAccessToken() const override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const std::optional<LoginResult>&)> answer) override;
  void GraphGet(const std::string& path, std::function<void(const std::optional<GraphResult>&)> answer) override;

 private:
  std::function<void(bool)> mOnHide = [](bool) {};
  std::optional<AccessToken> mToken;
  int64_t mExpires = 0;
};

}  // namespace pellora::platform::desktop
