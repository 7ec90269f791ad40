/*
 * Sends the game's requests to its hosts and passes what comes back to dialogs or feature data.
 * Calls through Request name what follows a rejection: ReLogin for redeems and advert reports,
 * Ignore for the arena and the horse race. The version check, feedback and the AppsFlyer id go to
 * addresses from RecordHostUrl instead. Answers arrive in callbacks, and several methods return
 * silently before login without calling their handler.
 */
#include "backend/requests.h"
#include "backend/server2.h"
#include "features/arena_data.h"
#include "features/horse_data.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "platform/services.h"
#include "tables/strings_template.h"
#include "ui/message_dialog.h"
#include "ui/update_dialog.h"

namespace pellora {
namespace {

/// Seconds.
constexpr float kVersionRetryDelay = 10;
constexpr int kForcedUpgrade = 2;
constexpr int kSoftUpgrade = 3;

// The first case that applies ends the handling: a failed answer, then maintenance, then an
// upgrade. So one answer opens at most one dialog.
void OnVersionAnswer(const Response& response) {
  if (!response.Succeeded()) {
    MessageDialog::ShowDialog(StringsTemplate::Text("@20088") + " " + response.Message());
    return;
  }
  if (response.GetDataFieldInt("system_maintenance", 0) == 1) {
    MessageDialog::ShowDialog(response.GetDataFieldString("message", StringsTemplate::Text("@20087")));
    return;
  }
  const int upgrade = response.GetDataFieldInt("upgrade", 0);
  const int version = response.GetDataFieldInt("version", -1);
  // A soft upgrade is offered only while the answer's version is above the one last declined:
  // after declining 12, an answer of 12 stays quiet and 13 asks again. A forced upgrade ignores
  // the declined version.
  const bool soft = upgrade == kSoftUpgrade && PUtils::GetSoftUpgradeSkipTo() < version;
  if (!soft && upgrade != kForcedUpgrade) return;
  UpdateDialog::ShowDialog(soft, [version, url = response.GetDataFieldString("url")](bool chosen) {
    if (chosen) {
      platform::Services::Current().browser->OpenURL(url);
    } else {
      PUtils::SetSoftUpgradeSkipTo(version);
    }
  });
}

}  // namespace

// `inAmount` leaves as "value" and `outAmount` as "cash_money"; both are floats, so swapped
// arguments would still compile. No handler is passed, so the caller learns nothing of the
// outcome.
void Server2::SubmitRedeem(bool isChips, float inAmount, float outAmount) {
  Request("/api/user/cash_apply",
          {{"af_id", field::AfId()},
           {"bundle_id", field::BundleId()},
           {"cash_money", NumberText(outAmount)},
           {"device_info", field::DeviceInfo()},
           {"timestamp", field::Timestamp()},
           {"type", isChips ? "chips" : "money"},
           {"udid", field::Udid()},
           {"value", NumberText(inAmount)},
           {"version", field::kVersion}},
          OnRejected::ReLogin);
}

void Server2::ReportAd(const std::string& networkId, const std::string& adSource, int type, double worth) {
  Request("/api/user/report_ad",
          {{"ad_source", adSource},
           {"bundle_id", field::BundleId()},
           {"device_info", field::DeviceInfo()},
           {"network_id", networkId},
           {"timestamp", field::Timestamp()},
           {"type", NumberText(type)},
           {"udid", field::Udid()},
           {"version", field::kVersion},
           {"worth", NumberText(worth)}},
          OnRejected::ReLogin);
}

void Server2::ArenaQueryToday(Action handler) {
  UploadLogs("sync", [this, handler] {
    // Read inside the callback, so the rank is the one known once UploadLogs calls back. Without a
    // rank of one's own "0" is sent; the last prize rank itself still sends "1".
    const ArenaData::Item* own = ArenaData::Instance().MyRank();
    const bool inPrizes = own && own->Rank <= ArenaData::kLastPrizeRank;
    Request("/api/user/arena_today", {{"update", inPrizes ? "1" : "0"}}, OnRejected::Ignore,
            [handler](const Response& response) {
              ArenaData& arena = ArenaData::Instance();
              arena.LoadRank(response.GetDataFieldObject("rank_arena"));
              arena.LoadMyRank(response.GetDataFieldObject("self_arena"));
              // Fired after both loads, so that listeners do not meet a new table beside an old
              // rank of their own.
              arena.Fire(ArenaData::kDataUpdate);
              if (handler) handler();
            });
  });
}

void Server2::ArenaQuerySelf() {
  if (!LoginSuccess_) return;
  Request("/api/user/arena_self", {}, OnRejected::Ignore, [](const Response& response) {
    ArenaData::Instance().LoadMyRank(response.Data());
    ArenaData::Instance().Fire(ArenaData::kDataUpdate);
  });
}

void Server2::ArenaQueryYesterday(ResponseHandler handler) {
  if (LoginSuccess_) Request("/api/user/arena_yesterday", {}, OnRejected::Ignore, std::move(handler));
}

// The handler receives the host's yes or no. It is not called before login or when the data is not
// a boolean, so a caller must not count on hearing back.
void Server2::ArenaClaim(const std::string& dateDay, std::function<void(bool)> handler) {
  if (!LoginSuccess_) return;
  Request("/api/user/arena_claim", {{"date_day", dateDay}}, OnRejected::Ignore, [handler](const Response& response) {
    if (const auto granted = json::Bool(response.Data()); granted && handler) handler(*granted);
  });
}

void Server2::GetHorseRaceData() {
  if (!LoginSuccess_ || !IsHorseRaceLampOpen()) return;
  Request("/api/user/horse_run", {}, OnRejected::Ignore,
          [](const Response& response) { HorseData::Instance().LoadData(response.GetObject("data")); });
}

// Works without a login. Only an exception thrown while the request is being made leads to another
// try; an answer that reports failure goes to OnVersionAnswer and is not retried.
void Server2::VersionCheck() {
  try {
    Get(RecordHostUrl("/api/upgrade/check"),
        {{"bundle_id", field::BundleId()},
         {"timestamp", field::Timestamp()},
         {"udid", field::Udid()},
         {"version", field::kVersion}},
        Unwrapped(OnVersionAnswer), false);
  } catch (const std::exception& error) {
    Logger::Error(std::string("Server2.VersionCheck: ") + error.what());
    After(kVersionRetryDelay, [this] { VersionCheck(); });
  }
}

void Server2::PostFeedback(const std::string& comment, int star) {
  Post(RecordHostUrl("/api/score_app"), {{"comment", comment}, {"star", NumberText(star)}});
}

void Server2::PostAppsFlyerId(const std::string& appsFlyerId, const std::string& idfa) {
  if (!LoginSuccess_) return;
  Post(RecordHostUrl("/api/support/idfa_appsflyer_id"), {{"appsflyer_id", appsFlyerId}, {"idfa", idfa}});
}

}  // namespace pellora
