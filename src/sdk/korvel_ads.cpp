/*
 * Forwards rewarded-video calls to static Java methods and brings the Java listener's events back
 * to a C++ callback. Facade calls go through PlatformApi, which builds the Android implementation
 * on first use and keeps it for later calls. Events travel the other way: SetCallback wraps the
 * callback in a Java proxy whose table maps each listener method name to one operation of
 * ICallback.
 */
#include "sdk/korvel_ads.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace pellora::KvSdk::Ads {
namespace {

using ICallback = KorvelAdsCallback::ICallback;

platform::JavaProxy::Methods ListenerMethods(ICallback* callback) {
  // Turns a pointer to member into a handler, so the table's entries differ only in name and
  // target. The handler copies the raw pointer, which is why the callback has to outlive the
  // proxy; with a null callback the event is swallowed and still answered with an empty value.
  const auto passTo = [callback](void (ICallback::*operation)()) {
    return [=](const platform::JavaArgs&) {
      if (callback) (callback->*operation)();
      return platform::JavaValue();
    };
  };
  return {{"onRewardedVideoLoadSuccess", passTo(&ICallback::OnRewardedVideoLoadSuccess)},
          {"onRewardedVideoStarted", passTo(&ICallback::OnRewardedVideoStarted)},
          {"onRewardedVideoClosed", passTo(&ICallback::OnRewardedVideoClosed)},
          {"onRewardedVideoClicked", passTo(&ICallback::OnRewardedVideoClicked)},
          {"onRewardedVideoCompleted", passTo(&ICallback::OnRewardedVideoCompleted)}};
}

}  // namespace

KorvelAdsCallback::CallbackAdapter::CallbackAdapter(ICallback* callback)
    : JavaProxy("com.korvel.ads.KorvelRewardedVideoListener", ListenerMethods(callback)) {}

void KorvelAdsAndroid::Init(const std::string& _AppKey, const std::string& _AppSecret, bool _Debug) {
  // Debug mode is passed on before init, so it is already set when the Java side initialises.
  KorvelNative_.CallStatic("setDebug", {_Debug});
  KorvelNative_.CallStatic("init", {AndroidJO::Activity(), _AppKey, _AppSecret});
}

void KorvelAdsAndroid::SetCallback(ICallback* _Callback) {
  const platform::JavaRef listener = std::make_shared<KorvelAdsCallback::CallbackAdapter>(_Callback);
  KorvelRewaredVideoNative_.CallStatic("addRewardedVideoListener", {listener});
}

bool KorvelAdsAndroid::HasRewardedAds() { return KorvelRewaredVideoNative_.CallStatic<bool>("hasRewardedVideo"); }

bool KorvelAdsAndroid::HasRewardedAds(const std::string& _NetworkId) {
  return KorvelRewaredVideoNative_.CallStatic<bool>("hasRewardedVideo", {_NetworkId});
}

void KorvelAdsAndroid::PlayRewardVideo() { KorvelRewaredVideoNative_.CallStatic("showRewardedVideo"); }

void KorvelAdsAndroid::PlayRewardVideo(double _Bidding) {
  KorvelRewaredVideoNative_.CallStatic("showRewardedVideo", {_Bidding});
}

KorvelAdsPlatformApi& KorvelAds::PlatformApi() {
  static RunLocal<std::unique_ptr<KorvelAdsPlatformApi>> PlatformApi_;
  if (!*PlatformApi_) *PlatformApi_ = std::make_unique<KorvelAdsAndroid>();
  return **PlatformApi_;
}

bool KorvelAds::HasRewardedAds() {
  // Kept in a variable so that one Java call supplies both the logged and the returned answer.
  const bool has = PlatformApi().HasRewardedAds();
  log::Info(std::string("KorvelAds::HasRewardedAds = ") + (has ? "True" : "False"));
  return has;
}

}  // namespace pellora::KvSdk::Ads
