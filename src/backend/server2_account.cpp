#include <nlohmann/json.hpp>

#include "backend/gserver.h"
#include "backend/requests.h"
#include "backend/server2.h"
#include "board/game_main.h"
#include "features/collection_data.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "tables/strings_template.h"
#include "ui/message_dialog.h"

namespace pellora {
namespace {

/// Seconds after a restore in which rewards of the account that was left may still land.
constexpr float kCreditPause = 2;

Form BindForm(const std::string& id, const std::string& name, const std::string& picture) {
  return {{"bundle_id", field::BundleId()},
          {"email", ""},
          {"facebook_id", id},
          {"first_name", ""},
          {"id", field::Udid()},
          {"last_name", ""},
          {"name", name},
          {"old_udid", ""},
          {"picture", PUtils::EncodeBase64(picture)},
          {"timestamp", field::Timestamp()},
          {"version", field::kVersion},
          {"access_token", field::AccessToken(id)}};
}

/// A record for every fruit, an absent one counting 0; nothing when a count is unsound.
std::optional<std::vector<CoinFile>> ReadFruits(const Json& counts) {
  // Some hosts write an empty object as an empty array.
  if (!counts.is_object() && !counts.empty()) return std::nullopt;
  std::vector<CoinFile> fruits;
  for (int value = 1; value <= CollectionData::TOTAL_ITEM_NUM; ++value) {
    const Json& member = json::Member(counts, NumberText(value));
    const int count = member.is_null() ? 0 : json::Int(member).value_or(-1);
    if (count < 0) return std::nullopt;
    CoinFile& fruit = fruits.emplace_back();
    fruit.SetType(CoinFile::kFruit);
    fruit.SetValue(value);
    fruit.SetCollect(count);
  }
  return fruits;
}

/// The bind form of the stored profile.
Form BindForm() {
  return BindForm(Server2::GetFacebookToken(), Server2::GetFacebookName(), Server2::GetFacebookHeadpic());
}

void KeepProfile(const Form& profile) {
  Server2::SetFacebookToken(profile.at("id"));
  Server2::SetFacebookName(profile.at("name"));
  Server2::SetFacebookHeadpic(profile.at("picture"));
}

/// The profile was not bound: the one before it stays, so Help offers the login again.
void BindFailed() {
  Logger::Log("Server2.OnFBLoginSuccess: the host did not bind the profile, so the one before it stays");
  MessageDialog::ShowDialog(StringsTemplate::Text("@20123"));
}

void AllowCredits(bool allow) {
  PUtils::SetAllowAddChips(allow);
  PUtils::SetAllowAddDollars(allow);
}

}  // namespace

void Server2::OnFBLoginSuccess(const Form& profile) {
  // The profile is kept once the host has bound it, or knows the account that holds it; until then a sync, a quit or
  // a kill finds the one before it.
  const Form form = BindForm(profile.at("id"), profile.at("name"), profile.at("picture"));
  const auto answered = [this, profile](const std::string& answer) {
    const Response response(answer);
    if (response.IsValid() && response.Succeeded()) {
      if (response.GetDataFieldInt("bind", -1) == 1) {
        KeepProfile(profile);
        return MessageDialog::ShowDialog(StringsTemplate::Text("@20082"));
      }
      if (const auto oldUdid = json::Text(response.GetDataFieldObject("exist"), "udid")) {
        KeepProfile(profile);
        return ShowFacebookWarning(*oldUdid);
      }
    }
    BindFailed();
    if (response.IsValid() && response.Code() == Response::kTokenRejected) ReLogin();
  };
  Post(RecordHostUrl("/api/user/bind/facebook_v2"), form, Guarded(answered), Guarded([] { BindFailed(); }));
}

void Server2::ShowFacebookWarning(const std::string& oldUdid) {
  Form form = BindForm();
  form["old_udid"] = oldUdid;
  const Action rebind = Guarded([this, form] { RebindFacebook(form); });
  MessageDialog::ShowDialog(StringsTemplate::Text("@20083"), rebind, Response::kAccountConflict);
}

void Server2::RebindFacebook(Form form) {
  Request("/api/user/bind/change", std::move(form), OnRejected::ReLogin,
          [this](const Response& response) { RestoreAccount(response); });
}

void Server2::RestoreAccount(const Response& response) {
  const std::string token = response.GetDataFieldString("authorization");
  const Json& saved = response.GetDataFieldObject("data");
  const Json& coins = json::Member(saved, "coins");
  const Json& counts = json::Member(saved, "counts");
  const auto fruits = ReadFruits(json::Member(coins, "fruit"));
  BalanceFile balance;
  if (!IsUsableToken(token) || !balance.Load(json::Member(json::Member(saved, "account"), "balance")) || !fruits ||
      !Statistics::CanRestore(coins, counts)) {
    Logger::Error("Server2.RebindFacebook: the account is incomplete, so nothing was restored");
    return;
  }

  AllowCredits(false);
  mCreditTimer.Stop();
  mCreditTimer = After(kCreditPause, [] { AllowCredits(true); });

  SetAuthToken(token);
  LoadAccount(balance);
  Statistics::Instance().LoadCoins(coins);
  LoadFruits(*fruits);
  Statistics::Instance().LoadCounts(counts);
  Statistics::Instance().SaveStatistics();
  if (GameMain* game = GameMain::Singleton()) {
    game->ReloadScene();
    game->RefreshStarLabelValue();
    game->RefreshUSDLabelValue();
  }
}

void Server2::LoadAccount(const BalanceFile& balance) {
  PUtils::SetStarNumber(balance.chips);
  PUtils::SetUSDNumber(balance.money);
}

void Server2::LoadFruits(const std::vector<CoinFile>& fruits) { CollectionData::Singleton().LoadCoinFiles(fruits); }

}  // namespace pellora
