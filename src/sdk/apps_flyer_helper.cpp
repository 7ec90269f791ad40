/*
 * Connects the game to install attribution. `Awake` configures and starts the service with this
 * component as its listener; the answer comes later as JSON, and its `af_status` becomes the
 * stored organic flag. The other callbacks only log.
 */
#include "sdk/apps_flyer_helper.h"

#include <nlohmann/json.hpp>

#include "board/small_components.h"
#include "foundation/json_read.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "platform/config.h"
#include "platform/services.h"
#include "sdk/kv_base.h"

namespace pellora {

std::string AppsFlyerHelper::GetAppsFlyerId() { return platform::Services::Current().attribution->DeviceId(); }

void AppsFlyerHelper::Awake() {
  // The component is also the owner passed to `Init`, and the listener is called only while that
  // owner lives. Without this, a scene change could lose the answer.
  node().KeepAcrossScenes();
  Logger::Log("AppsFlyerHelper on Start");
  platform::Attribution& attribution = *platform::Services::Current().attribution;
  attribution.SetDebug(IsDebug_);
  // The debug mode and the player's id are set before `Start`, so that they are in place when the
  // service begins its work.
  attribution.SetCustomerUserId(KVBase::GetUUID());
  attribution.Init(platform::Config::Current().keys.appsFlyerDevKey, *this, *this);
  attribution.Start();
}

void AppsFlyerHelper::onConversionDataSuccess(const std::string& conversionData) {
  Logger::Log("AppsFlyerHelper:: got conversion data = " + conversionData);
  const auto status = json::Text(json::Parse(conversionData), "af_status");
  // Without a status the stored flag keeps its value and `PlatformObjects` is not told.
  if (!status) return Logger::Error("AppsFlyerHelper:: the conversion data has no af_status");
  // The comparison is exact: "Non-organic" stores false.
  PUtils::SetPlayerOrganic(*status == "Organic");
  PlatformObjects::OnAppsflyerCallback();
}

void AppsFlyerHelper::onConversionDataFail(const std::string& error) {
  Logger::Log("AppsFlyerHelper::onConversionDataFail => " + error);
}

void AppsFlyerHelper::onAppOpenAttribution(const std::string& attributionData) {
  Logger::Log("AppsFlyerHelper::onAppOpenAttribution => " + attributionData);
}

void AppsFlyerHelper::onAppOpenAttributionFailure(const std::string& error) {
  Logger::Log("AppsFlyerHelper::onAppOpenAttributionFailure => " + error);
}

}  // namespace pellora
