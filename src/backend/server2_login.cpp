#include <nlohmann/json.hpp>

#include "backend/gserver.h"
#include "backend/requests.h"
#include "backend/server2.h"
#include "features/arena_dialogs.h"
#include "foundation/compatible.h"
#include "foundation/event_center.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "sdk/korvel_ads_tavin.h"
#include "sdk/mopub_helper.h"
#include "sdk/tapjoy_button.h"
#include "sdk/tapjoy_utils.h"

namespace pellora {
namespace {

/// Seconds.
constexpr float kLoginRetryDelay = 20;
constexpr float kSyncInterval = 180;

const char* Flag(bool set) { return set ? "1" : "0"; }

void ApplySwitches(const Response& response) {
  PUtils::SetCashLimitActive(response.GetDataFieldInt("cenable", 0) == 0);
  PUtils::SetTapjoyEnabled(response.GetDataFieldInt("tenable", 0) != 0);
  PUtils::SetArenaEnabled(response.GetDataFieldInt("aenable", 0) != 0);
  PUtils::SetCountry(response.GetDataFieldString("country", "US"));
  PUtils::SetCountryCode(response.GetDataFieldInt("country_code", 1));

  const Json& tags = response.GetDataFieldObject("abtest_tags");
  if (!tags.is_object()) return;
  for (const auto& [name, value] : tags.items()) {
    if (const auto text = json::Text(value)) Server2::SetAbtestTag(name, *text);
  }
}

}  // namespace

void Server2::Login(Action action) {
  if (action) mLoginActions.push_back(std::move(action));
  // A second loop beside a running one would only double the requests; the running one takes the action along.
  if (std::exchange(mLoggingIn, true)) return;
  SendLogin();
}

void Server2::SendLogin() {
  const Action retry = Guarded([this] {
    After(kLoginRetryDelay, [this] {
      Logger::Log("Server2.Login: trying again");
      SendLogin();
    });
  });
  const auto onAnswer = Guarded([this, retry](const std::string& answer) {
    const Response response(answer);
    if (response.IsValid() && response.Code() == Response::kTokenRejected) {
      SetAuthToken("");
      return retry();
    }
    mLoggingIn = false;
    std::vector<Action> actions = std::exchange(mLoginActions, {});
    if (!response.IsValid() || !response.Succeeded()) return;
    OnLoginSuccess(response, [actions] {
      for (const Action& action : actions) action();
    });
  });
  Post(RecordHostUrl(GetAuthToken().empty() ? "/api/user/guest_v2" : "/api/user/auto_login_v2"),
       {{"balance", BuildBalance()},
        {"bundle_id", field::BundleId()},
        {"cash_ab", Compatible::GetConfigGroup()},
        {"device_info", field::DeviceInfo()},
        {"facebook_id", GetFacebookToken()},
        {"is_first", Flag(IsFirstLogin())},
        {"is_nature", Flag(PUtils::IsPlayerOrganic())},
        {"udid", field::Udid()},
        {"version", field::kVersion},
        {"access_token", field::AccessToken()},
        {"install_secret", field::InstallSecret()}},
       onAnswer, retry);
}

void Server2::ReLogin(Action action) {
  LoginSuccess_ = false;
  SetAuthToken("");
  Login(std::move(action));
}

void Server2::OnLoginSuccess(const Response& response, Action action) {
  LoginSuccess_ = true;
  SetIsNotFirstLogin();
  SetAuthToken(response.GetDataFieldString("authorization"));
  SetUserId(response.GetDataFieldString("user_id"));
  ApplySwitches(response);

  UploadLogs("login", std::move(action));
  UploadLogsTimer_.Stop();
  UploadLogsTimer_ = Every(kSyncInterval, [this] { UploadLogs("sync", [this] { ArenaQuerySelf(); }); });

  EventCenter::GetInstance().TriggerEvent(EventCenter::kRefreshPigShow);
  GServer::GetInstance().InitCashoutFiles();
  if (const std::string oldUdid = response.GetDataFieldString("old_udid");
      response.GetDataFieldInt("bind", 1) == 0 && !oldUdid.empty()) {
    ShowFacebookWarning(oldUdid);
  }
  if (const std::string idfa = PUtils::GetIDFA(); !idfa.empty()) PostAppsFlyerId(field::AppsFlyerId(), idfa);
  if (PUtils::IsTapjoyEnabled()) {
    // A new install learns of the offerwall from this answer, after its button has hidden itself at launch.
    if (TapjoyButton* button = TapjoyButton::Singleton()) button->node().SetActive(true);
    if (TapJoyUtils* offerwall = TapJoyUtils::Singleton()) offerwall->InitTapjoy();
  }
  if (!std::exchange(AdsInited_, true)) InitAds(response);
  // Rewards may have waited at the host since the last run; later ones are asked for at each return to the game.
  if (!std::exchange(mRewardsAsked, true)) RequestTapjoyReward();
  if (response.GetDataFieldInt("one_day_first", 0) == 1 && IsArenaOpen()) {
    ArenaYesterdayDialog::ShowDialog();
  }
  ArenaQuerySelf();
}

void Server2::InitAds(const Response& response) {
  const Json& units = response.GetDataFieldObject("ad_unit");
  const auto rewarded = json::Text(units, "value"), inter = json::Text(units, "inter");
  const auto banner = json::Text(units, "banner"), native = json::Text(units, "native");
  if (!rewarded || !inter || !banner || !native) return;

  MoPubHelper* mediation = MoPubHelper::Instance();
  if (!mediation) return;
  mediation->Init({*rewarded}, *inter, *banner, *native);
  if (PUtils::GetCountry() == "GB" && !PUtils::GetGdprStatus()) mediation->ForceGdpr();
  if (json::Int(units, "korvel_enable") == 1 && KorvelAdsTavin::Instance()) KorvelAdsTavin::Instance()->Init();
}

void Server2::SyncNow(Action done, Action failed) {
  Statistics::Instance().SetDirty(true);
  UploadLogs("sync", std::move(done), std::move(failed));
}

void Server2::UploadLogs(std::string_view event, Action action, Action failed) {
  if (!LoginSuccess_) {
    if (failed) failed();
    return;
  }
  if (!Statistics::Instance().Dirty()) {
    if (action) action();
    return;
  }
  const auto onAnswer = [this, action, failed, sent = Statistics::Instance().Revision()](const std::string& answer) {
    const Response response(answer);
    if (!response.IsValid()) {
      if (failed) failed();
      return;
    }
    switch (response.Code()) {
      case Response::kSuccess:
        // What was counted while the request was on its way has not been uploaded.
        if (Statistics::Instance().Revision() == sent) Statistics::Instance().SetDirty(false);
        if (action) action();
        break;
      case Response::kTokenRejected: ReLogin(action); break;
      case Response::kAccountConflict:
        if (const auto oldUdid = json::Text(response.Data()); oldUdid && !oldUdid->empty()) {
          ShowFacebookWarning(*oldUdid);
        }
        [[fallthrough]];
      default:
        if (failed) failed();
    }
  };
  Post(RecordHostUrl("/api/user/sync_data"),
       {{"account", BuildAccount()},
        {"coins", BuildCoins()},
        {"counts", BuildCounts()},
        {"event", std::string(event)},
        {"access_token", field::AccessToken()}},
       Guarded(onAnswer), Guarded([failed] {
         if (failed) failed();
       }));
}

}  // namespace pellora
