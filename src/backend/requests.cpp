#include "backend/requests.h"

#include <nlohmann/json.hpp>

#include "backend/server2.h"
#include "foundation/json_read.h"
#include "foundation/main_thread.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "platform/config.h"
#include "platform/services.h"
#include "sdk/apps_flyer_helper.h"
#include "sdk/kv_base.h"

namespace pellora {
namespace {

std::string OrTestId(const std::string& id) { return id.empty() ? "TEST_" + field::Udid() : id; }

}  // namespace

std::string RecordHostUrl(std::string_view path) { return platform::Config::Current().recordHost + std::string(path); }

std::string AdminHostUrl(std::string_view path) { return platform::Config::Current().adminHost + std::string(path); }

AnswerHandler AnswerOnMainThread(AnswerHandler handler) {
  if (!handler) return {};
  return [handler = std::move(handler)](const std::string& answer) { MainThread::PostTask(answer, handler); };
}

Action OnMainThread(Action action) {
  if (!action) return {};
  return [action = std::move(action)] { MainThread::PostTask(action); };
}

std::string JsonText(const Form& members) {
  Json object = Json::object();
  for (const auto& [name, value] : members) object[name] = value;
  return json::Write(object);
}

namespace field {

std::string Udid() { return KVBase::GetUUID(); }

std::string DeviceInfo() { return KVBase::GetDeviceInfo(); }

std::string BundleId() { return PUtils::GetPackageId(); }

std::string Timestamp() { return NumberText(PUtils::GetCurrentTimestamp()); }

std::string AppsFlyerId() { return AppsFlyerHelper::GetAppsFlyerId(); }

std::string AfId() { return OrTestId(AppsFlyerId()); }

std::string Idfa() { return OrTestId(PUtils::GetIDFA()); }

std::string AccessToken() { return AccessToken(Server2::GetFacebookToken()); }

std::string AccessToken(const std::string& facebookId) {
  const auto token = platform::Services::Current().login->CurrentAccessToken();
  return token && !facebookId.empty() && token->userId == facebookId ? token->token : "";
}

std::string InstallSecret() { return platform::Config::Current().installSecret; }

}  // namespace field
}  // namespace pellora
