#include "backend/server2.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <map>

#include "backend/requests.h"
#include "engine/core/run_local.h"
#include "engine/storage/prefs.h"
#include "foundation/cache.h"
#include "foundation/compatible.h"
#include "foundation/local_storage.h"
#include "foundation/putils.h"
#include "platform/config.h"

namespace pellora {
namespace {

constexpr char kAuthToken[] = "AUTH_TOKEN";
constexpr char kFirstLogin[] = "IS_APP_FIRST_LOGIN";
constexpr char kUserId[] = "APP_USER_ID";
constexpr char kFacebookToken[] = "FACEBOOK_TOKEN";
constexpr char kFacebookName[] = "FACEBOOK_NAME";
constexpr char kFacebookHeadpic[] = "FACEBOOK_HEADPIC";

RunLocal<Ref<Server2>> Singleton_;
RunLocal<std::map<std::string, std::string>> AbtestTags_;

void Store(std::string_view key, std::string_view value) {
  Prefs::SetString(key, value);
  LocalStorage::Save();
}

Form Signed(Form form, bool auth) {
  form.erase("signature");
  const std::string signature = Server2::CalcSignature(form, auth);
  form["signature"] = signature;
  return form;
}

Form AuthHeaders() {
  const std::string token = Server2::GetAuthToken();
  return token.empty() ? Form() : Form{{"Authorization", token}};
}

bool IsTagB(const std::string& key) { return Server2::GetAbtestTag(key) == "B"; }

}  // namespace

Server2* Server2::Singleton() { return Singleton_->Get(); }

void Server2::Awake() { *Singleton_ = this; }

void Server2::Post(const std::string& url, Form form, AnswerHandler handler, Action errorHandler) {
  HttpHelper::PostAsync(url, Signed(std::move(form), true), AnswerOnMainThread(std::move(handler)),
                        OnMainThread(std::move(errorHandler)), AuthHeaders());
}

void Server2::Get(const std::string& url, Form form, AnswerHandler handler, bool auth) {
  HttpHelper::GetAsync(url, Signed(std::move(form), auth), AnswerOnMainThread(std::move(handler)), {}, AuthHeaders());
}

std::string Server2::CalcSignature(const Form& form, bool auth) {
  std::string base = auth ? GetAuthToken() : "";
  for (const auto& [key, value] : form) base.append(key).append("=").append(value).append("&");
  if (!form.empty()) base.pop_back();
  base += platform::Config::Current().signingKey;

  std::array<unsigned char, SHA_DIGEST_LENGTH> digest;
  SHA1(reinterpret_cast<const unsigned char*>(base.data()), base.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool Server2::ProcessError(int64_t) { return false; }

AnswerHandler Server2::Unwrapped(ResponseHandler handler) const {
  return Guarded([handler = std::move(handler)](const std::string& answer) {
    if (const Response response(answer); response.IsValid()) handler(response);
  });
}

void Server2::Request(std::string_view path, Form form, OnRejected onRejected, ResponseHandler onSuccess) {
  Post(RecordHostUrl(path), std::move(form), Unwrapped([=, this](const Response& response) {
         if (response.Succeeded() && onSuccess) onSuccess(response);
         if (response.Code() == Response::kTokenRejected && onRejected == OnRejected::ReLogin) ReLogin();
       }));
}

std::string Server2::GetAuthToken() { return Prefs::GetString(kAuthToken); }

void Server2::SetAuthToken(std::string_view token) { Store(kAuthToken, IsUsableToken(token) ? token : ""); }

bool Server2::IsUsableToken(std::string_view token) {
  constexpr size_t kMaxLength = 4096;
  return !token.empty() && token.size() <= kMaxLength &&
         std::ranges::all_of(token, [](char c) { return c >= ' ' && c <= '~'; });
}

bool Server2::IsFirstLogin() { return Prefs::GetInt(kFirstLogin, 1) != 0; }

void Server2::SetIsNotFirstLogin() {
  Prefs::SetInt(kFirstLogin, 0);
  LocalStorage::Save();
}

std::string Server2::GetUserId() { return Cache::GetString(kUserId); }
void Server2::SetUserId(const std::string& id) { Cache::SetString(kUserId, id); }

std::string Server2::GetFacebookToken() { return Prefs::GetString(kFacebookToken); }
void Server2::SetFacebookToken(std::string_view id) { Store(kFacebookToken, id); }

std::string Server2::GetFacebookName() { return Prefs::GetString(kFacebookName); }
void Server2::SetFacebookName(std::string_view name) { Store(kFacebookName, name); }

std::string Server2::GetFacebookHeadpic() { return Prefs::GetString(kFacebookHeadpic); }
void Server2::SetFacebookHeadpic(std::string_view link) { Store(kFacebookHeadpic, link); }

std::string Server2::GetAbtestTag(const std::string& key, std::string_view fallback) {
  const auto tag = AbtestTags_->find(key);
  return tag == AbtestTags_->end() ? std::string(fallback) : tag->second;
}

void Server2::SetAbtestTag(const std::string& key, std::string value) { (*AbtestTags_)[key] = std::move(value); }

bool Server2::IsArenaOpen() {
  return IsTagB("arena_v2") && Compatible::IsGroupB() && !PUtils::IsPlayerOrganic() && PUtils::IsArenaEnabled();
}

bool Server2::IsArenaAdOpen() { return !IsTagB("arena_ad"); }
bool Server2::IsSlotsAgainOpen() { return IsTagB("re_slots"); }
bool Server2::IsPigletsOpen() { return IsTagB("pig_money"); }
bool Server2::IsHorseRaceLampOpen() { return IsTagB("horse_run"); }

}  // namespace pellora
