#pragma once

#include "platform/social_login.h"

namespace pellora::platform::desktop {

/// Asks whether to continue as the one sample profile, which is the same on every device.
class DesktopLogin final : public SocialLogin {
 public:
  static constexpr char kProfileName[] = "Sam Sample";
  static constexpr char kToken[] = "sample-access-token";

  void Init(Action onInit, std::function<void(bool)> onHide) override;
  std::optional<AccessToken> CurrentAccessToken() const override { return mToken; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const std::optional<LoginResult>&)> answer) override;
  void GraphGet(const std::string& path, std::function<void(const std::optional<GraphResult>&)> answer) override;

 private:
  std::function<void(bool)> mOnHide = [](bool) {};
  std::optional<AccessToken> mToken;
};

}  // namespace pellora::platform::desktop
