#include "localhost/service.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

#include "localhost/avatars.h"
#include "localhost/handlers.h"
#include "localhost/local_host.h"
#include "localhost/pages.h"

namespace pellora::localhost {
namespace {

/// What a path asks of its caller.
enum class Access {
  Admin,    ///< Nothing; answered in the admin host's form.
  Open,     ///< Nothing.
  Signed,   ///< A signature, over the token too when one is sent.
  Query,    ///< A GET whose signature leaves the token out.
  Account,  ///< A signature and a known token.
  Guest,    ///< A signature, and a known token when one is sent. Without one, the caller has no account.
};

/// Reports are taken and not kept: the stand-in has no pages that could show them.
Json Acknowledge(Call&) { return Json::object(); }

void Admit(Call& call, Access access, const std::string& token) {
  if (access == Access::Admin || access == Access::Open) return;
  if (!call.form.IsSigned(access == Access::Query ? "" : token, call.options.signingKey)) {
    throw Refusal{Code::BadSignature, "the signature does not match"};
  }
  if (access != Access::Account && !(access == Access::Guest && !token.empty())) return;
  const auto device = call.db.First("SELECT udid, account FROM devices WHERE token = ?", {Sha256Hex(token)});
  if (!device) throw Refusal{Code::Rejected, "the token is not known"};
  call.token = token;
  call.udid = device->Text(0);
  call.account = device->Int(1);
}

bool Lists(const std::set<std::string>& paths, std::string_view path) {
  return std::ranges::any_of(paths, [&](const std::string& listed) { return listed == path || listed == kEveryPath; });
}

Answer StaticFile(std::string_view path) {
  // The game's pages come in the player's language, which the path may begin with, as in "/de/pellora/tos.html".
  std::string_view language = "en";
  for (const std::string_view known : {"/en/", "/de/", "/pt/"}) {
    if (!path.starts_with(known)) continue;
    language = known.substr(1, 2);
    path.remove_prefix(known.size() - 1);
  }
  if (auto page = GamePage(path, language)) return {kHttpOk, "text/html; charset=utf-8", std::move(*page)};
  if (const auto avatar = AvatarAt(path)) return {kHttpOk, "image/png", DrawAvatar(*avatar)};
  return {kHttpNotFound};
}

}  // namespace

struct Service::Route {
  std::string_view path;
  Access access;
  Json (*handler)(Call&);
};

const Service::Route* Service::FindRoute(std::string_view path) {
  static constexpr Route kRoutes[] = {
      {"/api/userBase", Access::Open, UpgradeSave},
      {"/api/upgrade/check", Access::Query, CheckVersion},
      {"/api/score_app", Access::Signed, Acknowledge},
      {"/api/user/guest_v2", Access::Signed, GuestLogin},
      {"/api/user/auto_login_v2", Access::Account, Login},
      {"/api/user/sync_data", Access::Account, SyncData},
      {"/api/user/bind/facebook_v2", Access::Account, BindFacebook},
      {"/api/user/bind/change", Access::Account, ChangeAccount},
      {"/api/user/cash_apply", Access::Account, Acknowledge},
      {"/api/user/report_ad", Access::Account, Acknowledge},
      // The game asks for offerwall rewards whether or not it has logged in.
      {"/api/user/tapjoy_reward", Access::Guest, ListOfferRewards},
      {"/api/user/tapjoy_completed", Access::Guest, ConfirmOfferRewards},
      {"/api/user/arena_today", Access::Account, ArenaToday},
      {"/api/user/arena_self", Access::Account, ArenaSelf},
      {"/api/user/arena_yesterday", Access::Account, ArenaYesterday},
      {"/api/user/arena_claim", Access::Account, ArenaClaim},
      {"/api/user/horse_run", Access::Account, ListWinners},
      {"/api/support/idfa_appsflyer_id", Access::Account, Acknowledge},
      {kOfferPath, Access::Open, LeaveOfferReward},
      {"/api/login", Access::Admin, Acknowledge},
      {"/api/ab_test_tag", Access::Admin, Acknowledge},
      {"/api/ad_worth", Access::Admin, PriceAdvert},
      {"/api/send_verify", Access::Admin, SendVerificationCode},
      {"/api/cash_apply", Access::Admin, ApplyForCash},
      {"/api/cash_apply_list", Access::Admin, ListApplications},
  };
  const Route* route = std::ranges::find(kRoutes, path, &Route::path);
  return route == std::end(kRoutes) ? nullptr : route;
}

bool Service::IsApiPath(std::string_view path) { return FindRoute(path) != nullptr; }

Service::Service(Options options) : mOptions(std::move(options)), mDatabase(mOptions.dataFolder) {
  if (mOptions.signingKey.empty()) throw std::runtime_error("the local host needs a signing key");
  if (!mOptions.now) mOptions.now = [] { return std::time(nullptr); };
}

Answer Service::Handle(const Request& request) {
  const std::string_view target = request.target;
  const std::string_view path = target.substr(0, target.find('?'));
  const std::string_view query = target.substr(std::min(path.size() + 1, target.size()));
  const bool get = request.method == "GET";

  const Route* route = FindRoute(path);
  if (!route) return get ? StaticFile(path) : Answer{kHttpNotFound};
  if (request.method != (route->access == Access::Query ? "GET" : "POST")) return {kHttpBadRequest};

  const std::scoped_lock lock(mMutex);
  if (Lists(mOptions.lostPaths, path)) {
    Log(fmt::format("{}: lost by the local.lose setting", path));
    return {kHttpUnavailable};
  }
  try {
    mDatabase.Run("BEGIN IMMEDIATE");
    Answer answer = HandleApi(*route, request, get ? query : request.body);
    mDatabase.Run("COMMIT");
    return answer;
  } catch (const std::exception& error) {
    mDatabase.RollBack();
    Log(fmt::format("{}: {}", path, error.what()));
    return {kHttpServerError};
  }
}

Answer Service::HandleApi(const Route& route, const Request& request, std::string_view fields) {
  const Form form(fields);
  Call call{mOptions, mDatabase, form, mAddress, std::max<int64_t>(mOptions.now(), 0)};
  int code = 0;
  std::string message = "ok";
  Json data;
  try {
    if (Lists(mOptions.refusedPaths, route.path)) throw Refusal{Code::Refused, "refused by the local.refuse setting"};
    Admit(call, route.access, request.token);
    data = route.handler(call);
  } catch (const Refusal& refusal) {
    code = static_cast<int>(refusal.code);
    message = refusal.message;
    if (!refusal.data.empty()) data = refusal.data;
  }
  Log(fmt::format("{}: {}", route.path, message));

  Json answer =
      route.access == Access::Admin ? Json{{"status", code == 0 ? 1 : 0}} : Json{{"code", code}, {"time", call.now}};
  answer["message"] = message;
  answer["data"] = std::move(data);
  return {kHttpOk, "application/json", answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

SetResult Service::Set(std::string_view key, std::string_view value) {
  const std::scoped_lock lock(mMutex);
  return mOptions.Set(key, value);
}

void Service::SetAddress(std::string address, int port) {
  const std::scoped_lock lock(mMutex);
  mAddress = std::move(address);
  mDatabase.Run("REPLACE INTO notes VALUES ('port', ?)", {port});
}

int Service::LastPort() {
  const std::scoped_lock lock(mMutex);
  const auto note = mDatabase.First("SELECT value FROM notes WHERE name = 'port'");
  return note ? static_cast<int>(note->Int(0)) : 0;
}

void Service::Log(std::string line) const {
  if (mOptions.log) mOptions.log(std::move(line));
}

}  // namespace pellora::localhost
