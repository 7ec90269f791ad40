#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "backend/requests.h"
#include "backend/server2.h"
#include "board/game_main.h"
#include "board/save_moment.h"
#include "foundation/json_read.h"
#include "foundation/local_storage.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/saturate.h"
#include "foundation/split.h"
#include "foundation/statistics.h"
#include "sdk/ads_manager.h"
#include "sdk/third_party_helper.h"
#include "tables/strings_template.h"
#include "ui/message_dialog.h"

namespace pellora {
namespace {

/// Seconds that the offerwall's service is given to tell the host of a finished offer.
constexpr float kCollectDelay = 10;
constexpr int kRewardMessageKey = 1024;

struct Reward {
  std::string id;
  bool isChips;  ///< Otherwise energy.
  int value;
  std::string worth;  ///< Dollars.
};

/// The rewards that this install has asked the host to hand over and not yet credited, in the order listed. They are
/// noted before the request leaves and dropped when its answer is credited, in the same save as the balances: after a
/// quit or a kill in between, the next collection asks for them again, and the host confirms them again to this device.
constexpr char kClaimsKey[] = "TAPJOY_CLAIMS";

/// A reward that cannot be read is left with the host, since confirming it would lose it.
std::vector<Reward> ReadRewards(const Json& list) {
  std::vector<Reward> rewards;
  if (!list.is_array()) return rewards;
  for (const Json& element : list) {
    const auto id = json::Text(element, "id");
    const int value = json::Int(element, "value").value_or(-1);
    if (!id || id->empty() || id->find(',') != id->npos || value < 0) continue;
    rewards.push_back({*id, json::Text(element, "type") == "chips", value, json::Text(element, "worth").value_or("0")});
  }
  return rewards;
}

void StoreClaims(const std::vector<Reward>& claims);

/// A damaged note is set aside, with a line in the log; what can be read of it is kept.
std::vector<Reward> StoredClaims() {
  const std::string text = LocalStorage::GetString(kClaimsKey);
  if (text.empty()) return {};
  const Json list = json::Parse(text);
  std::vector<Reward> claims = ReadRewards(list);
  if (!list.is_array() || claims.size() != list.size()) {
    LocalStorage::KeepDamaged(kClaimsKey, text);
    StoreClaims(claims);
  }
  return claims;
}

void StoreClaims(const std::vector<Reward>& claims) {
  Json list = Json::array();
  for (const Reward& claim : claims) {
    list.push_back({{"id", claim.id},
                    {"type", claim.isChips ? "chips" : "energy"},
                    {"value", claim.value},
                    {"worth", claim.worth}});
  }
  // Stored keys are never deleted, so no claim leaves an empty text.
  LocalStorage::SetString(kClaimsKey, claims.empty() ? "" : json::Write(list));
  LocalStorage::Save();
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::ranges::find(ids, id) != ids.end();
}

void Book(const Reward& reward) {
  std::string event = "Tapjoy_task_rewarded_" + reward.worth;
  std::ranges::replace(event, '.', '_');
  ThirdPartyHelper::TrackEvent(event);
  Statistics::Instance().CountTapjoyRevenue(ParseDouble(reward.worth).value_or(0));
  AdsManager::AfterPlayAd();
}

std::string RewardMessage(int count, int chips, int energy) {
  if (energy == 0) return Format(StringsTemplate::Text("@20084"), count, chips);
  if (chips == 0) return Format(StringsTemplate::Text("@20085"), count, energy);
  return Format(StringsTemplate::Text("@20086"), count, energy, chips);
}

/// Credits the claims that the host confirms and lets go of the others that were asked for: those were handed over to
/// another device, or are not this account's. The host pays each reward once, so it is credited at once; the message
/// only tells.
void Grant(const std::vector<std::string>& asked, const std::string& confirmedIds) {
  const std::vector<std::string> ids = SplitText(confirmedIds, ",");
  std::set<std::string> confirmed(ids.begin(), ids.end());

  int count = 0, chips = 0, energy = 0;
  std::vector<Reward> claims = StoredClaims();
  // One that was noted after this request left waits for the answer to its own.
  const auto answered = std::stable_partition(claims.begin(), claims.end(),
                                              [&](const Reward& claim) { return !Contains(asked, claim.id); });
  for (auto reward = answered; reward != claims.end(); ++reward) {
    if (!confirmed.erase(reward->id)) continue;
    int& sum = reward->isChips ? chips : energy;
    sum = SaturatingAdd(sum, reward->value);
    Book(*reward);
    ++count;
  }
  claims.erase(answered, claims.end());
  StoreClaims(claims);
  if (chips == 0 && energy == 0) return;

  PUtils::AddStarNumber(chips);
  if (GameMain* game = GameMain::Singleton()) game->RefreshStarLabelValue();
  PUtils::AddCanDragNumTapjoy(energy);
  MessageDialog::ShowDialog(RewardMessage(count, chips, energy), {}, kRewardMessageKey);
}

/// The fields of both requests; only the confirmation has ids.
Form OfferForm(const std::string* ids) {
  Form form{{"bundle_id", field::BundleId()},
            {"device_info", field::DeviceInfo()},
            {"facebook_id", Server2::GetFacebookToken()}};
  if (ids) form["ids"] = *ids;
  form["udid"] = field::Udid();
  form["version"] = field::kVersion;
  return form;
}

}  // namespace

void Server2::RequestTapjoyReward() {
  const auto onPending = [this](const Response& response) {
    std::vector<Reward> claims = StoredClaims();
    const size_t known = claims.size();
    for (Reward& reward : ReadRewards(response.Data())) {
      if (std::ranges::find(claims, reward.id, &Reward::id) == claims.end()) claims.push_back(std::move(reward));
    }
    if (claims.size() != known) StoreClaims(claims);
    // Without a login the host would confirm nothing, and the claims would be let go.
    if (claims.empty() || !LoginSuccess_) return;
    SaveMoment::AfterSave(Guarded([this] { ConfirmClaims(); }));
  };
  const Action ask =
      Guarded([=, this] { Request("/api/user/tapjoy_reward", OfferForm(nullptr), OnRejected::ReLogin, onPending); });
  After(kCollectDelay, OnMainThread(ask));
}

void Server2::ConfirmClaims() {
  std::vector<std::string> asked;
  for (const Reward& claim : StoredClaims()) asked.push_back(claim.id);
  if (asked.empty()) return;
  const std::string ids = fmt::format("{}", fmt::join(asked, ","));
  RequestCompleteTapjoy(ids, [asked](const std::string& confirmed) { Grant(asked, confirmed); });
}

void Server2::RequestCompleteTapjoy(const std::string& ids, std::function<void(const std::string&)> handler) {
  Request("/api/user/tapjoy_completed", OfferForm(&ids), OnRejected::ReLogin, [handler](const Response& response) {
    if (const auto confirmed = json::Text(response.Data()); confirmed && handler) handler(*confirmed);
  });
}

}  // namespace pellora
