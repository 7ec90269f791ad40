/*
 * Forwards calls to a Java plug-in for native adverts and takes its messages back. `OnCreate` only
 * queues the creation on the interface thread, so the other methods fetch the instance anew each
 * time and do nothing, or answer false, while there is none. Earnings come back through
 * `OnMessage` and go on to the analytics.
 */
#include "sdk/facebook_native.h"

#include "sdk/ad_worth_type.h"
#include "sdk/android_jo.h"
#include "sdk/korvel_analytics.h"
#include "sdk/optional_java.h"

namespace pellora {
namespace {

constexpr char kPlugInClass[] = "com.kv.fbnative.KVFBNative";
/// The advert's size, as fractions of the screen.
constexpr float kWidthShare = 0.8333333f, kHeightShare = 0.28125f;

/// Null until the interface thread has created it.
platform::JavaRef PlugIn() {
  return UnlessJavaIsMissing(
      [] { return KvSdk::AndroidJO(kPlugInClass).CallStatic<platform::JavaRef>("getInstance"); });
}

}  // namespace

void FaceBookNative::OnCreate(const std::string& adUnitId) {
  platform::JavaBridge& java = *platform::Services::Current().java;
  // The task runs after this method may have returned, so the unit's id is captured by copy. The
  // bridge is captured by reference and has to outlive the task.
  java.RunOnUiThread([&java, adUnitId] {
    Logger::Log("FaceBookNative::OnCreate");
    UnlessJavaIsMissing([&] {
      java.FindClass(kPlugInClass)->Call("onCreate", {java.CurrentActivity(), adUnitId, kWidthShare, kHeightShare});
    });
  });
}

void FaceBookNative::ShowNative(float prop) {
  const platform::JavaRef plugIn = PlugIn();
  if (!plugIn) return;
  // Not being ready is no error: the call is logged and dropped, and nothing shows the advert
  // later unless the caller asks again.
  if (!IsNativeReaday()) return SSLogger::Log("-----原生广告未准备好！------");
  SSLogger::Log("-----原生广告准备好了！------");
  plugIn->Call("showNative", {prop});
}

void FaceBookNative::HideNative() {
  if (const platform::JavaRef plugIn = PlugIn()) plugIn->Call("hideNative");
}

bool FaceBookNative::IsNativeReaday() const {
  const platform::JavaRef plugIn = PlugIn();
  return plugIn && platform::JavaCast<bool>(plugIn->Call("isNativeReaday"));
}

bool FaceBookNative::IsNativeInitialized() const { return PlugIn() != nullptr; }

void FaceBookNative::Native_FBNative_Callback(const std::string& placementId) {
  SSLogger::Log("-----facebook原生广告回传价值-----" + placementId);
  KorvelAnalytics::AdWorth(placementId, "facebook", AdWorthType::Native, 0);
}

// Messages arrive as text, so the name must match exactly what the plug-in sends; others are
// ignored.
void FaceBookNative::OnMessage(std::string_view name, const std::string& argument) {
  if (name == "Native_FBNative_Callback") Native_FBNative_Callback(argument);
}

}  // namespace pellora
