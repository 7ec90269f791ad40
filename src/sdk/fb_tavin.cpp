/*
 * Runs the Facebook login from the dialog's button to the account binding. The dialog hides itself
 * and calls Login; the login result is logged and followed by a Graph request for the profile,
 * whose text is posted to the main thread, parsed there and handed to Server2. Start has to run
 * first, since it publishes the object that the dialog looks up and begins the service's
 * initialisation. App events take no part in this chain and depend only on the flag that
 * initialisation sets.
 */
#include "sdk/fb_tavin.h"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "backend/server2.h"
#include "engine/core/run_local.h"
#include "foundation/json_read.h"
#include "foundation/logger.h"
#include "foundation/main_thread.h"
#include "platform/services.h"

namespace pellora {
namespace {

using platform::SocialLogin;

RunLocal<Ref<FBTavin>> gSingleton;
RunLocal<bool> Inited_;

SocialLogin& Service() { return *platform::Services::Current().login; }

/// Everything but the secret itself.
std::string Describe(const SocialLogin::AccessToken& token) {
  return fmt::format("[UserId: {}, Permissions: {}]", token.userId, fmt::join(token.permissions, ","));
}

void Bind(const Json& profile) {
  const auto id = json::Text(profile, "id");
  const auto name = json::Text(profile, "name");
  // The address sits two objects deep, as in {"picture": {"data": {"url": "..."}}}.
  const auto picture = json::Text(json::Member(json::Member(profile, "picture"), "data"), "url");
  // All three texts are needed; a profile that lacks one of them binds nothing.
  if (id && name && picture)
    Server2::Singleton()->OnFBLoginSuccess({{"id", *id}, {"name", *name}, {"picture", *picture}});
}

}  // namespace

FBTavin* FBTavin::Singletion() { return gSingleton->Get(); }

void FBTavin::Start() {
  *gSingleton = this;
  Service().Init(OnInitComplete, OnHideTavin);
}

void FBTavin::OnInitComplete() {
  *Inited_ = true;
  if (const auto token = Service().CurrentAccessToken()) Logger::Log("Facebook AccessToken =>" + Describe(*token));
}

void FBTavin::OnHideTavin(bool isGameShown) {
  Logger::Log(isGameShown ? "Is game shown: True" : "Is game shown: False");
}

void FBTavin::LogAppEvent(const std::string& name, const platform::AppEvents::Parameters& parameters) {
  if (*Inited_) platform::Services::Current().appEvents->Log(name, parameters);
}

void FBTavin::Login() {
  Service().LogInWithReadPermissions({"public_profile", "email", "user_friends"}, HandleResultLogin);
}

void FBTavin::HandleResultLogin(const std::optional<SocialLogin::LoginResult>& result) {
  if (!result) return Logger::Log("HandleResultLogin => Null Response");
  // A token takes precedence over the cancelled flag, and the error text is used only when neither
  // is there.
  const std::string outcome = result->accessToken ? Describe(*result->accessToken)
                              : result->cancelled ? "Cancelled"
                                                  : result->error;
  Logger::Log("HandleResultLogin => " + outcome);
  Service().GraphGet("/me?fields=id,name,email,picture", HandleResultGraphRequest);
}

void FBTavin::HandleResultGraphRequest(const std::optional<SocialLogin::GraphResult>& result) {
  if (!result) return Logger::Log("HandleResultGraphRequest => Null Response");
  Logger::Log("HandleResultGraphRequest => " + result->text + result->error);
  // The task runs after this call has returned, so it takes its own copy of the text instead of a
  // reference into the result.
  if (result->error.empty()) MainThread::PostTask([text = result->text] { Bind(json::Parse(text)); });
}

void FBLoginDialog::OnLoginClicked() {
  HideAtOnce();
  FBTavin::Singletion()->Login();
}

}  // namespace pellora
