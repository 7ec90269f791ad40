#pragma once

#include "platform/social_login.h"
#include "platform/tracking.h"
#include "ui/dialog_base.h"

namespace pellora {

/// The bridge to Facebook: app events, and the login that binds the player's account.
class FBTavin final : public Component {
 public:
  /// Null until it has started.
  static FBTavin* Singletion();
  /// Dropped until the service has initialised.
  static void LogAppEvent(const std::string& name, const platform::AppEvents::Parameters& parameters = {});

  void Login();

 private:
  void Start() override;
  static void OnInitComplete();
  static void OnHideTavin(bool isGameShown);
  static void HandleResultLogin(const std::optional<platform::SocialLogin::LoginResult>& result);
  static void HandleResultGraphRequest(const std::optional<platform::SocialLogin::GraphResult>& result);
};

/// Says what the login is for, and starts it.
class FBLoginDialog final : public DialogBase {
 public:
  static void ShowDialog() { Open<FBLoginDialog>("FBLogin", kCanvas); }

  void OnLoginClicked();
};

}  // namespace pellora
