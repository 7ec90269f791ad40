#pragma once

#include <nlohmann/json_fwd.hpp>

#include "localhost/database.h"
#include "localhost/form.h"
#include "localhost/options.h"
#include "localhost/text.h"

namespace pellora::localhost {

using Json = nlohmann::ordered_json;

/// The record host's codes other than success. The game logs in again after `Rejected`, so that code is kept for a
/// token that is not known: a signature that does not match would not match after a new login either.
enum class Code {
  Refused = 1000,
  BadField = 1001,
  BadSignature = 1002,
  /// The login service's access token is missing or does not prove the Facebook id.
  BadAccessToken = 1003,
  /// A guest login for a device that another install's secret is bound to, or one without a secret.
  BadInstallSecret = 1004,
  /// A field that is longer than the host keeps, and than the game ever sends.
  TooLong = 1005,
  Rejected = 1100,
  BoundElsewhere = 1108,
};

/// Thrown by a handler to turn its request down. What the handler wrote before that is kept.
struct Refusal {
  Code code;
  std::string message;
  std::string data = {};
};

/// One request on its way through a handler, which returns the answer's "data".
struct Call {
  const Options& options;
  Database& db;
  const Form& form;
  const std::string& address;  ///< The host's own base address.
  int64_t now;                 ///< Unix seconds.
  std::string token = {};      ///< The caller's record-host token, once it is known to be the device's.
  std::string udid = {};       ///< The caller's device and account, on the paths that take a token.
  int64_t account = 0;

  /// Days since 1970; a day runs from midnight to midnight, UTC.
  int64_t Today() const { return now / kSecondsPerDay; }
};

// identity.cpp
/// Whether the request's "access_token" is one that the login service gave this Facebook user for this game, still
/// valid, and shown by no other device. A token is tied to the first device that shows it.
bool ProvesFacebookId(Call& call, const std::string& facebookId);
/// The same, throwing `Code::BadAccessToken` with the reason when it is not.
void RequireFacebookId(Call& call, const std::string& facebookId);

/// The field, or `Code::TooLong` when it is longer than `most` bytes.
const std::string& Bounded(const Call& call, std::string_view name, size_t most);
/// The device whose record-host token this is, or `Code::Rejected` with the refusal. The host keeps only the tokens'
/// digests.
std::string DeviceOf(Call& call, const std::string& token, const char* refusal);

// accounts.cpp
Json UpgradeSave(Call& call);
Json GuestLogin(Call& call);
Json Login(Call& call);
Json SyncData(Call& call);
Json BindFacebook(Call& call);
Json ChangeAccount(Call& call);
Json CheckVersion(Call& call);

// arena.cpp
void AddArenaPoints(Call& call, int64_t points);
bool PlayedYesterday(Call& call);
/// Whether yesterday's ranking gives the caller a prize that is not yet claimed.
bool OwesPrize(Call& call);
Json ArenaToday(Call& call);
Json ArenaSelf(Call& call);
Json ArenaYesterday(Call& call);
Json ArenaClaim(Call& call);
Json ListWinners(Call& call);

// offers.cpp
Json LeaveOfferReward(Call& call);
Json ListOfferRewards(Call& call);
Json ConfirmOfferRewards(Call& call);

// verification.cpp
/// The number in international form, as in "+15550100", from the typed number and the field "country_code".
std::string FullNumber(const Call& call, std::string number);
Json SendVerificationCode(Call& call);
/// Uses up the install's code for the number, or refuses when the field "verify_code" is not that code.
void SpendCode(Call& call, const std::string& udid, const std::string& phone);

// admin.cpp
Json ApplyForCash(Call& call);
Json ListApplications(Call& call);
Json PriceAdvert(Call& call);

}  // namespace pellora::localhost
