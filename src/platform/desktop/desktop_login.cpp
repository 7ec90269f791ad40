#include "platform/desktop/desktop_login.h"

#include <nlohmann/json.hpp>

#include "platform/config.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/stand_in_screen.h"

namespace pellora::platform::desktop {
namespace {

constexpr char kProfileId[] = "100000000000001";

}  // namespace

void DesktopLogin::Init(Action onInit, std::function<void(bool)> onHide) {
  mOnHide = std::move(onHide);
  Later(std::move(onInit));
}

void DesktopLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                            std::function<void(const std::optional<LoginResult>&)> answer) {
  mToken.reset();
  const auto close = [this, permissions, answer](bool accepted) {
    if (accepted) mToken = AccessToken{kToken, kProfileId, permissions};
    mOnHide(true);
    answer(LoginResult{.accessToken = mToken, .cancelled = !accepted});
  };
  const Config::StandIns& local = Config::Current().local;
  if (local.facebookLogin && local.networkReachable && StandInScreen::Open("Login", close)) return mOnHide(false);
  Later([answer] { answer(LoginResult{.error = "The login service cannot be reached"}); });
}

void DesktopLogin::GraphGet(const std::string&, std::function<void(const std::optional<GraphResult>&)> answer) {
  const nlohmann::ordered_json profile{
      {"id", kProfileId}, {"name", kProfileName}, {"picture", {{"data", {{"url", ""}}}}}};
  const GraphResult result = mToken ? GraphResult{.text = profile.dump()} : GraphResult{.error = "Not logged in"};
  Later([answer = std::move(answer), result] { answer(result); });
}

}  // namespace pellora::platform::desktop
