#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "backend/requests.h"
#include "backend/server2.h"
#include "board/game_main.h"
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

/// The host pays each reward once, so it is credited at once; the message only tells.
void Grant(const std::vector<Reward>& rewards, const std::string& confirmedIds) {
  const std::vector<std::string> ids = SplitText(confirmedIds, ",");
  std::set<std::string> confirmed(ids.begin(), ids.end());

  int count = 0, chips = 0, energy = 0;
  for (const Reward& reward : rewards) {
    if (!confirmed.erase(reward.id)) continue;
    int& sum = reward.isChips ? chips : energy;
    sum = SaturatingAdd(sum, reward.value);
    Book(reward);
    ++count;
  }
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
    const std::vector<Reward> rewards = ReadRewards(response.Data());
    if (rewards.empty()) return;
    std::string ids;
    for (const Reward& reward : rewards) ids.append(ids.empty() ? "" : ",").append(reward.id);
    RequestCompleteTapjoy(ids, [rewards](const std::string& confirmed) { Grant(rewards, confirmed); });
  };
  const Action ask =
      Guarded([=, this] { Request("/api/user/tapjoy_reward", OfferForm(nullptr), OnRejected::ReLogin, onPending); });
  After(kCollectDelay, OnMainThread(ask));
}

void Server2::RequestCompleteTapjoy(const std::string& ids, std::function<void(const std::string&)> handler) {
  Request("/api/user/tapjoy_completed", OfferForm(&ids), OnRejected::ReLogin, [handler](const Response& response) {
    if (const auto confirmed = json::Text(response.Data()); confirmed && handler) handler(*confirmed);
  });
}

}  // namespace pellora
