#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/http_helper.h"
#include "backend/response.h"
#include "engine/scene/component.h"

namespace pellora {

struct BalanceFile;
class CoinFile;

/// The client of the record host, which keeps the player's account, balances, statistics and arena. An object of the
/// game scene. Every handler that is passed in runs on the main thread; tie it to its owner with `Guarded`.
class Server2 : public Component {
 public:
  using ResponseHandler = std::function<void(const Response&)>;

  /// Null until the scene's client has woken.
  static Server2* Singleton();

  // Signed requests (server2.cpp). The error handler runs after a transport failure.
  static void Post(const std::string& url, Form form, AnswerHandler handler = {}, Action errorHandler = {});
  static void Get(const std::string& url, Form form, AnswerHandler handler, bool auth);
  /// SHA-1 of the stored token (when `auth` is set), the raw fields and the signing key.
  static std::string CalcSignature(const Form& form, bool auth);
  static bool ProcessError(int64_t code);

  // What is kept about the player (server2.cpp).
  static std::string GetAuthToken();
  static void SetAuthToken(std::string_view token);
  static bool IsFirstLogin();
  static void SetIsNotFirstLogin();
  static std::string GetUserId();
  static void SetUserId(const std::string& id);
  static std::string GetFacebookToken();
  static void SetFacebookToken(std::string_view id);
  static std::string GetFacebookName();
  static void SetFacebookName(std::string_view name);
  static std::string GetFacebookHeadpic();
  static void SetFacebookHeadpic(std::string_view link);

  // The A/B tags of the login answers, and the features they open (server2.cpp).
  static std::string GetAbtestTag(const std::string& key, std::string_view fallback = {});
  static void SetAbtestTag(const std::string& key, std::string value);
  static bool IsArenaOpen();
  static bool IsArenaAdOpen();
  static bool IsSlotsAgainOpen();
  static bool IsPigletsOpen();
  static bool IsHorseRaceLampOpen();

  // Login and statistics (server2_login.cpp).
  /// Tries until a host answers. `action` runs after the first successful upload of the statistics. While a loop
  /// runs, a second call joins it.
  void Login(Action action = {});
  void ReLogin(Action action = {});
  bool IsLoggedIn() const { return LoginSuccess_; }
  /// Uploads the statistics if they changed; `event` is "login", "sync" or "out". `action` runs once they are up to
  /// date, and never while logged out; `failed` when they cannot be brought up to date now.
  void UploadLogs(std::string_view event, Action action = {}, Action failed = {});
  /// Uploads the balances and statistics now, changed or not, so that what follows is judged by them at the host.
  void SyncNow(Action done, Action failed);

  // The Facebook binding and the account restore (server2_account.cpp).
  /// Binds the account to the profile's "id", "name" and "picture".
  void OnFBLoginSuccess(const Form& profile);
  /// Offers to load the account of that device, which already holds the player's Facebook id.
  void ShowFacebookWarning(const std::string& oldUdid);
  void RebindFacebook(Form form);

  // Offerwall rewards (server2_offerwall.cpp).
  /// Collects the rewards that the host holds, ten seconds from now.
  void RequestTapjoyReward();
  /// The handler gets the ids that the host confirms. Both lists are joined by commas.
  void RequestCompleteTapjoy(const std::string& ids, std::function<void(const std::string& confirmed)> handler);

  // The other requests (server2_requests.cpp). Those of the arena call back only on success.
  void SubmitRedeem(bool isChips, float inAmount, float outAmount);
  /// `type` is an `AdWorthType`.
  void ReportAd(const std::string& networkId, const std::string& adSource, int type, double worth);
  void ArenaQueryToday(Action handler = {});
  void ArenaQuerySelf();
  void ArenaQueryYesterday(ResponseHandler handler);
  void ArenaClaim(const std::string& dateDay, std::function<void(bool granted)> handler);
  void GetHorseRaceData();
  void VersionCheck();
  static void PostFeedback(const std::string& comment, int star);
  void PostAppsFlyerId(const std::string& appsFlyerId, const std::string& idfa);

 protected:
  void Awake() override;

 private:
  /// What a request does when the host rejects its token.
  enum class OnRejected { Ignore, ReLogin };

  /// Passes on the answers that are envelopes, for as long as this object lives.
  AnswerHandler Unwrapped(ResponseHandler handler) const;
  /// A signed POST to a path of the record host.
  void Request(std::string_view path, Form form, OnRejected onRejected, ResponseHandler onSuccess = {});

  /// Whether the text can be sent as a header.
  static bool IsUsableToken(std::string_view token);

  /// One attempt of the login loop.
  void SendLogin();
  void OnLoginSuccess(const Response& response, Action action);
  void InitAds(const Response& response);
  void RestoreAccount(const Response& response);
  static void LoadAccount(const BalanceFile& balance);
  static void LoadFruits(const std::vector<CoinFile>& fruits);

  // The JSON texts of the login and the sync (server2_texts.cpp).
  static std::string BuildBalance();
  static std::string BuildAccount();
  static std::string BuildCoins();
  static std::string BuildMoney();
  static std::string BuildChips();
  static std::string BuildFruit();
  static std::string BuildCounts();
  static std::string BuildAd();
  static std::string BuildSlots();

  bool LoginSuccess_ = false;
  Timer UploadLogsTimer_;
  bool AdsInited_ = false;
  /// A login loop runs; the actions of those who asked for a login wait for its first sync.
  bool mLoggingIn = false;
  std::vector<Action> mLoginActions;
  bool mRewardsAsked = false;
  /// Switches crediting on again after a restore.
  Timer mCreditTimer;
};

}  // namespace pellora
