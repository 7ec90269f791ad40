#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace pellora::platform {

/// The login and the profile requests of the Facebook service. It is called on the main thread and answers there, in
/// a later frame.
class SocialLogin {
 public:
  struct AccessToken {
    /// A secret: never log it.
    std::string token;
    std::string userId;
    std::vector<std::string> permissions;
  };
  struct LoginResult {
    std::optional<AccessToken> accessToken = {};
    bool cancelled = false;
    std::string error = {};
  };
  struct GraphResult {
    /// A JSON text.
    std::string text = {};
    std::string error = {};
  };

  virtual ~SocialLogin() = default;
  /// `onHide` is told whether the game is shown, whenever the service covers or uncovers it.
  virtual void Init(Action onInit, std::function<void(bool)> onHide) = 0;
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const std::optional<LoginResult>&)> answer) = 0;
  virtual void GraphGet(const std::string& path, std::function<void(const std::optional<GraphResult>&)> answer) = 0;
};

}  // namespace pellora::platform
