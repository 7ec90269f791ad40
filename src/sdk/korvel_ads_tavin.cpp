/*
 * Plays rewarded videos and turns a completed one into a reward, a worth report and a tracking
 * event. OnAwake registers the object as the listener and Init starts the Java side; a play then
 * stores its placement key before showing the video. Completion comes in through the listener and
 * is posted to the main thread, where Complete reads that key back.
 */
#include "sdk/korvel_ads_tavin.h"

#include "engine/scene/node.h"
#include "foundation/logger.h"
#include "foundation/main_thread.h"
#include "foundation/number_text.h"
#include "platform/config.h"
#include "sdk/ad_worth_type.h"
#include "sdk/ads_manager.h"
#include "sdk/korvel_analytics.h"
#include "sdk/optional_java.h"
#include "sdk/third_party_helper.h"

namespace pellora {
namespace {

using KvSdk::Ads::KorvelAds;

/// Dollars that a video is reported with; the admin host answers with its real worth.
constexpr double kVideoRevenue = 0.01;

// The key of the latest play. The completion event carries no key, so this is the only link back
// to the placement.
RunLocal<std::string> PlayKey_;

void PrepareToPlay(const std::string& key) {
  AdsManager::BeforePlayAd();
  *PlayKey_ = key;
}

void Complete() {
  Logger::Log("KorvelAds::onRewardedVideoCompleted");
  // The reward comes before the report, so it does not wait for the host's answer.
  AdsManager::Singleton()->OnRewardAdsClose(*PlayKey_, 0);
  const int kind = AdWorthType::OfKey(*PlayKey_);
  KorvelAnalytics::AdWorth("korvel_network", "korvel", kind, kVideoRevenue);
  // Kind 3, for example, is tracked as AD_3_korvel.
  ThirdPartyHelper::TrackEvent(FormatInvariant("AD_{0}_korvel", kind));
}

}  // namespace

void KorvelAdsTavin::OnAwake() {
  // The Java listener holds a raw pointer to this object, so the object has to survive a change of
  // scene.
  node().KeepAcrossScenes();
  UnlessJavaIsMissing([this] { KorvelAds::SetCallback(this); });
}

void KorvelAdsTavin::Init() {
  Logger::Log("KorvelAds::Init");
  const auto& keys = platform::Config::Current().keys;
  UnlessJavaIsMissing([&keys] { KorvelAds::Init(keys.korvelAppKey, keys.korvelAppSecret, true); });
}

void KorvelAdsTavin::PlayRewardedAds(const std::string& key) {
  PrepareToPlay(key);
  KorvelAds::PlayRewardVideo();
}

void KorvelAdsTavin::PlayRewardedAds(const std::string& key, double bidding) {
  PrepareToPlay(key);
  KorvelAds::PlayRewardVideo(bidding);
}

void KorvelAdsTavin::OnRewardedVideoLoadSuccess() { Logger::Log("KorvelAds::OnRewardedVideoLoadSuccess"); }
void KorvelAdsTavin::OnRewardedVideoStarted() { Logger::Log("KorvelAds::OnRewardedVideoStarted"); }
void KorvelAdsTavin::OnRewardedVideoClosed() { Logger::Log("KorvelAds::onRewardedVideoClosed"); }
void KorvelAdsTavin::OnRewardedVideoClicked() { Logger::Log("KorvelAds::OnRewardedVideoClicked"); }
// The listener calls on a Java thread, so the reward and its reports are moved to the main thread.
void KorvelAdsTavin::OnRewardedVideoCompleted() { MainThread::PostTask(Complete); }

void KorvelAdsTavin::OnRewardedVideoClosed(const std::string&) {
  Logger::Log("KorvelAds::OnRewardedVideoClosed");
  OnRewardedVideoCompleted();
}

}  // namespace pellora
