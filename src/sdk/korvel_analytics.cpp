/*
 * Reports the login and the worth of adverts to the admin host, and acts on its answers. Login
 * waits for the advertising id before it posts the device's fields, and the answer then starts the
 * cash-out log request and the group report. AdWorth posts an advert's details with an estimated
 * revenue, and passes the figure that comes back to tracking, Server2 and the statistics. Nothing
 * is booked before that answer arrives.
 */
#include "sdk/korvel_analytics.h"

#include <nlohmann/json.hpp>

#include "backend/gserver.h"
#include "backend/requests.h"
#include "backend/server2.h"
#include "engine/core/run_local.h"
#include "foundation/compatible.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "sdk/ads_manager.h"
#include "sdk/kv_base.h"
#include "sdk/third_party_helper.h"

namespace pellora {
namespace {

RunLocal<Ref<KorvelAnalytics>> Singleton_;

void CountRevenue(int adType, double worth) {
  // In the order of the advert kinds 1 to 7; the other kinds have no counter.
  static constexpr void (Statistics::*kCounters[])(double) = {
      &Statistics::CountEnergyAdRevenue,       &Statistics::CountShakeAdRevenue, &Statistics::CountWallAdRevenue,
      &Statistics::CountDoubleRewardAdRevenue, &Statistics::CountArenaAdRevenue, &Statistics::CountPigAdRevenue,
      &Statistics::CountSlotsAdRevenue};
  // The range check comes first because the kind, less one, is the index: kind 3 takes
  // kCounters[2], the wall counter, while kinds 0 and 8 count nothing. std::ssize is signed, which
  // keeps the comparison with an int signed too.
  if (adType >= 1 && adType <= std::ssize(kCounters)) (Statistics::Instance().*kCounters[adType - 1])(worth);
}

}  // namespace

KorvelAnalytics* KorvelAnalytics::Singleton() { return Singleton_->Get(); }

void KorvelAnalytics::Awake() { *Singleton_ = this; }

void KorvelAnalytics::Login() {
  // The success flag is ignored, so a failed request still logs in, with whatever id it delivered.
  KVBase::RequestAdvertisingIdentifierAsync(Guarded([this](bool, const std::string& id) { Login_(id); }));
}

void KorvelAnalytics::Login_(const std::string& idfa) {
  PUtils::SetIDFA(idfa);
  // Server2 can be null here; the login to the admin host goes ahead without it.
  if (Server2* server = Server2::Singleton()) server->PostAppsFlyerId(field::AppsFlyerId(), idfa);
  GServer::Post("/api/login",
                {{"af_id", field::AppsFlyerId()},
                 {"bundle_id", field::BundleId()},
                 {"timestamp", field::Timestamp()},
                 {"idfa", idfa},
                 {"version", field::kVersion},
                 {"timezone", KVBase::GetTimezone()}},
                [](const std::string&) {
                  GServer::GetInstance().RequestCashoutLogs();
                  GServer::SubmitGroup(Compatible::GetConfigGroup());
                });
}

void KorvelAnalytics::AdWorth(const std::string& networkId, const std::string& adSource, int adType, double revenue) {
  // Captures by value, because the answer arrives after AdWorth has returned and its reference
  // parameters may be gone.
  const auto book = [=](const std::string& answer) {
    const Json object = json::Parse(answer);
    const auto worth = json::Double(json::Member(object, "data"), "worth");
    // An answer such as {"data": {"worth": 0.02}} books 0.02, whatever estimate was sent. Without
    // a readable worth there is nothing to book, and the handler ends here.
    if (!worth) return;
    ThirdPartyHelper::TrackRevenueEvent(adType, *worth);
    if (Server2* server = Server2::Singleton()) server->ReportAd(networkId, adSource, adType, *worth);
    CountRevenue(adType, *worth);
    AdsManager::AfterPlayAd();
  };
  // The numbers are sent as text. A revenue that is zero, negative or not a number goes out as
  // "0".
  GServer::Post("/api/ad_worth",
                {{"af_id", field::AppsFlyerId()},
                 {"bundle_id", field::BundleId()},
                 {"timestamp", field::Timestamp()},
                 {"network_id", networkId},
                 {"ad_source", adSource},
                 {"type", NumberText(adType)},
                 {"revenue", revenue > 0 ? NumberText(revenue) : "0"}},
                book);
}

}  // namespace pellora
