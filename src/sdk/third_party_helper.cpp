/*
 * Starts the analytics and push services at launch and passes the game's events on to three
 * outlets. Analytics becomes ready only when its dependency check answers on a worker; an atomic
 * flag carries that answer to TrackEvent, which leaves analytics out until then. Push runs on its
 * own, and its handlers only write to the log. Revenue takes a separate path that skips both the
 * whitelist and analytics.
 */
#include "sdk/third_party_helper.h"

#include <fmt/format.h>

#include <atomic>

#include "engine/core/run_local.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "platform/config.h"
#include "platform/services.h"
#include "sdk/fb_tavin.h"
#include "tables/track_event_template.h"

namespace pellora {
namespace {

using platform::Analytics;
using platform::Push;
using platform::Services;

/// Characters of an event's name that the attribution service takes.
constexpr std::size_t kAttributionNameLength = 40;

RunLocal<std::atomic<bool>> gAnalyticsReady;

const char* Text(bool value) { return value ? "True" : "False"; }

// Any value besides the two named ones reads as Authorized.
const char* Text(Push::Permission permission) {
  if (permission == Push::Permission::NotDetermined) return "NotDetermined";
  return permission == Push::Permission::Denied ? "Denied" : "Authorized";
}

void StartAnalytics() {
  // The answer comes on a worker; the workers are joined before the service and the flag end with the run.
  Analytics& analytics = *Services::Current().analytics;
  // The flag is resolved here and captured by reference, so the worker writes to it without going
  // through gAnalyticsReady.
  analytics.CheckAndFixDependencies([&analytics, &ready = *gAnalyticsReady](Analytics::DependencyStatus status) {
    if (status != Analytics::DependencyStatus::Available) {
      return Logger::Error("Could not resolve all Firebase dependencies: Unavailable");
    }
    analytics.SetCollectionEnabled(true);
    // Raised last, so a thread that reads true finds collection already enabled.
    ready = true;
    Logger::Log("Firebase initialized OK !");
  });
}

void LogInAppClick(const Push::InAppClick& click) {
  Logger::Log(
      fmt::format("In-App Message Clicked: \nClick Name: {}\nClick Url: {}\nFirst Click: {}\nCloses Message: {}",
                  click.clickName, click.clickUrl, Text(click.firstClick), Text(click.closesMessage)));
}

void LogSubscription(const Push::Subscription& from, const Push::Subscription& to) {
  Logger::Log(fmt::format("stateChanges: subscribed {} -> {}", Text(from.subscribed), Text(to.subscribed)));
  Logger::Log("stateChanges.to.userId: " + to.userId);
  Logger::Log(fmt::format("stateChanges.to.subscribed: {}", Text(to.subscribed)));
}

void LogPermission(Push::Permission from, Push::Permission to) {
  Logger::Log(fmt::format("PERMISSION stateChanges.from.status: {}", Text(from)));
  Logger::Log(fmt::format("PERMISSION stateChanges.to.status: {}", Text(to)));
}

void StartPush() {
  Push& push = *Services::Current().push;
  push.Start({
      .appId = platform::Config::Current().keys.oneSignalAppId,
      .logLevel = Push::LogLevel::Verbose,
      .visualLogLevel = Push::LogLevel::None,
      .requiresPrivacyConsent = false,
      .inFocusDisplay = Push::InFocusDisplay::Notification,
      .onOpened = [] { Logger::Log("OneSignal::OSNotificationOpenedResult"); },
      .onReceived = [] { Logger::Log("OneSignal::HandleNotificationReceived"); },
      .onInAppClick = LogInAppClick,
      .onSubscriptionChanged = LogSubscription,
      .onPermissionChanged = LogPermission,
  });
  // The handlers are handed over in Start, so they are in place before this call can change the
  // subscription.
  push.SetSubscription(true);
}

}  // namespace

void ThirdPartyHelper::OnApplicationLaunch() {
  StartAnalytics();
  StartPush();
}

bool ThirdPartyHelper::FirebaseApp() { return *gAnalyticsReady; }
bool ThirdPartyHelper::FilterTrackEvent(std::string_view eventName) { return TrackEventTemplate::Tem(eventName); }

void ThirdPartyHelper::TrackEvent(std::string_view eventName) {
  // The whitelist is asked about the full name, before any cut.
  if (!FilterTrackEvent(eventName)) return;
  const std::string name(eventName);
  Services& services = Services::Current();
  // Only this service gets the cut name: of 45 characters it takes the first 40, while the 25 of
  // "watch_video_watch_hotmode" pass whole. Names that differ only after the fortieth character
  // become the same event here.
  services.attribution->SendEvent(name.substr(0, kAttributionNameLength), {});
  FBTavin::LogAppEvent(name);
  if (FirebaseApp()) services.analytics->LogEvent(name);
}

void ThirdPartyHelper::TrackRevenueEvent(int type, double revenue) {
  Logger::Log(FormatInvariant("TrackRevenueEvent => Type={0}, Revenue={1}", type, revenue));
  // One text serves as both revenue and price, so the two fields cannot differ; Facebook gets the
  // number itself.
  const std::string amount = PUtils::FormatDoubleString(revenue);
  Services::Current().attribution->SendEvent(
      "af_purchase", {{"af_revenue", amount}, {"af_content_type", NumberText(type)}, {"af_price", amount}});
  FBTavin::LogAppEvent("purchase", {{"revenue", revenue}});
}

}  // namespace pellora
