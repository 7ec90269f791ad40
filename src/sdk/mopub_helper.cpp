/*
 * Loads, shows and reports rewarded videos, interstitials and banners through the mediation SDK.
 * Init stores the units, starts the SDK and subscribes to its events; once it is ready,
 * OnMoPubInitialized requests the first adverts. From then on the events keep `mUnits` up to date,
 * and each failure, expiry or use schedules the next load through Prefetch. The Show methods
 * consult `mUnits` and mark an advert as used. A rewarded video's worth is reported once both its
 * reward and its impression have arrived.
 */
#include "sdk/mopub_helper.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "foundation/const.h"
#include "foundation/g.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "platform/config.h"
#include "platform/services.h"
#include "sdk/ad_worth_type.h"
#include "sdk/ads_manager.h"
#include "sdk/facebook_native.h"
#include "sdk/korvel_analytics.h"
#include "sdk/rewarded_source.h"
#include "sdk/third_party_helper.h"
#include "slots/celebrations.h"

namespace pellora {
namespace {

using platform::Mediation;

// Seconds.
constexpr float kRetryDelay = 10;
constexpr float kBannerDelay = 3;
// Counted from `showRewardTime`, which CallAdWorth sets.
constexpr double kQuietAfterVideo = 5;
/// Points.
constexpr int kBannerWidth = 300, kBannerHeight = 50;
/// Stands for the revenue of an impression that carries none.
constexpr double kUnknownRevenue = -0.001;

// Looked up anew at each call; a mediation service must be present, as the pointer is not tested.
Mediation& Sdk() { return *platform::Services::Current().mediation; }

std::vector<Mediation::Network> MediatedNetworks() {
  const auto& keys = platform::Config::Current().keys;
  return {
      {"AppLovin", "com.mopub.mobileads.AppLovinAdapterConfiguration", {{"sdk_key", keys.appLovinSdkKey}}},
      {"IronSource", "", {{"appKey", keys.ironSourceAppKey}}},
      {"Engine"},
      {"Facebook", "com.mopub.mobileads.FacebookAdapterConfiguration"},
      {"AdColony", "", {{"appId", keys.adColonyAppId}, {"allZoneIds", "[\"" + keys.adColonyZoneId + "\"]"}}},
      {"Chartboost", "", {{"appId", keys.chartboostAppId}, {"appSignature", keys.chartboostAppSignature}}},
      {"Vungle", "", {{"appId", keys.vungleAppId}}},
  };
}

void LogFailure(const std::string& action, const std::string& unit, const std::string& error) {
  Logger::Error(action + "失败，广告单元=" + unit + (error.empty() ? "" : ": " + error));
}

// `what` becomes part of the event's name: "loaded" and unit "u1" are tracked as "ad_loaded_u1",
// so a new wording would start a new event.
void ReportRewarded(const std::string& what, const std::string& unit) {
  Logger::Log("Rewarded video " + what + ": " + unit);
  ThirdPartyHelper::TrackEvent("ad_" + what + "_" + unit);
}

const char* NameOf(Mediation::ConsentStatus status) {
  // Indexed by the enumerator's number, so the order has to follow ConsentStatus.
  constexpr const char* kNames[] = {"Unknown", "Denied", "Consented"};
  return kNames[static_cast<int>(status)];
}

}  // namespace

// The last parameter is not used.
void MoPubHelper::Init(std::vector<std::string> _AdUnits, std::string InterKey, std::string bannerKey, std::string) {
  AdUnits_ = std::move(_AdUnits);
  Logger::Log("初始化广告=>" + GetRewardVideoAdUnit());
  mInterUnit = std::move(InterKey);
  mBannerUnit = std::move(bannerKey);
  mNativeUnit = platform::Config::Current().keys.nativePlacement;
  // No advert has been shown yet, so neither waiting time in ShowInterstitial should apply.
  showInterTime = showRewardTime = kNever;

  Mediation& sdk = Sdk();
  sdk.InitializeSdk({GetRewardVideoAdUnit(), Mediation::LogLevel::Debug, MediatedNetworks()});
  sdk.sdkInitialized.Add(*this, &MoPubHelper::OnMoPubInitialized);
  sdk.impressionTracked.Add(*this, &MoPubHelper::OnImpressionTrackedEvent);
  SubscribeRewarded(sdk);
  SubscribeInterstitial(sdk);
  SubscribeConsent(sdk);
  sdk.LoadPlugins(Mediation::Format::RewardedVideo, AdUnits_);
  sdk.LoadPlugins(Mediation::Format::Banner, {mBannerUnit});
  sdk.LoadPlugins(Mediation::Format::Interstitial, {mInterUnit});
  if (FaceBookNative* native = FaceBookNative::Instance()) native->OnCreate(mNativeUnit);
}

// The two helper lambdas build handlers that differ only in their texts. The handlers outlive this
// method, so they copy the text pointers, which point to literals.
void MoPubHelper::SubscribeRewarded(Mediation& sdk) {
  const auto onFailure = [this](const char* action, const char* event) {
    return [=, this](Unit unit, const std::string& error) {
      // Without this the retry would find the unit still loading and give up.
      mUnits[unit].loading = false;
      LogFailure(action, unit, error);
      PrefetchRewardedVideo(unit, kRetryDelay);
      ThirdPartyHelper::TrackEvent(event + unit);
    };
  };
  const auto onGone = [this](const char* what) {
    return [=, this](Unit unit) {
      // Prefetch skips a unit that counts as loaded, so this must be cleared before the retry
      // runs.
      mUnits[unit].loaded = false;
      PrefetchRewardedVideo(unit, kRetryDelay);
      ReportRewarded(what, unit);
    };
  };
  sdk.rewardedLoaded.Add(*this, [this](Unit unit) {
    // Replaces the whole state, which also ends `loading`.
    mUnits[unit] = {.loaded = true};
    ReportRewarded("loaded", unit);
  });
  sdk.rewardedFailed.Add(*this, onFailure("加载激励视频", "ad_loadfailed_"));
  sdk.rewardedFailedToPlay.Add(*this, onFailure("播放激励视频", "ad_playfailed_"));
  sdk.rewardedExpired.Add(*this, onGone("expired"));
  sdk.rewardedClosed.Add(*this, onGone("closed"));
  sdk.rewardedShown.Add(*this, [](Unit unit) { ReportRewarded("shown", unit); });
  sdk.rewardedClicked.Add(*this, [](Unit unit) { ReportRewarded("clicked", unit); });
  sdk.rewardedLeavingApplication.Add(*this, [](Unit unit) { ReportRewarded("leavingapp", unit); });
  sdk.rewardedReceivedReward.Add(*this, &MoPubHelper::OnReceivedReward);
}

void MoPubHelper::SubscribeInterstitial(Mediation& sdk) {
  // Interstitials use it for both expiry and showing, so the next one is requested ten seconds
  // after this one appears and not when it closes.
  const auto onGone = [this](Unit unit) {
    mUnits[unit].loaded = false;
    PrefetchInitialized(unit, kRetryDelay);
  };
  sdk.interstitialLoaded.Add(*this, [this](Unit unit) {
    Logger::Log("Interstitial loaded: " + unit);
    mUnits[unit] = {.loaded = true};
  });
  sdk.interstitialFailed.Add(*this, [this](Unit unit, const std::string& error) {
    mUnits[unit].loading = false;
    LogFailure("加载插屏", unit, error);
    PrefetchInitialized(unit, kRetryDelay);
  });
  sdk.interstitialExpired.Add(*this, [onGone](Unit unit) {
    Logger::Log("Interstitial expired: " + unit);
    onGone(unit);
  });
  sdk.interstitialShown.Add(*this, onGone);
}

void MoPubHelper::SubscribeConsent(Mediation& sdk) {
  sdk.consentDialogLoaded.Add(*this, [] {
    Logger::Log("OnConsentDialogLoaded");
    // The dialog that ForceGdpr requests arrives here and is shown at once.
    Sdk().ShowConsentDialog();
  });
  sdk.consentDialogFailed.Add(*this,
                              [](const std::string& error) { Logger::Error("OnConsentDialogLoadFailed => " + error); });
  sdk.consentStatusChanged.Add(*this, [](Mediation::ConsentStatus from, Mediation::ConsentStatus to, bool mayCollect) {
    Logger::Log(FormatInvariant("OnConsentStatusChanged => {0}, {1}, {2}", NameOf(from), NameOf(to),
                                mayCollect ? "True" : "False"));
    // Runs at each change, whatever the new status is.
    PUtils::SetGdprStatus(true);
  });
}

void MoPubHelper::ForceGdpr() {
  Logger::Log("ForceGdpr");
  Sdk().ForceGdprApplies();
  Sdk().LoadConsentDialog();
}

void MoPubHelper::OnMoPubInitialized() {
  // Forgets earlier states, so the prefetches below find no unit loaded or loading.
  mUnits.clear();
  PrefetchRewardedVideos(0);
  PrefetchInterstitial(0);
  Sdk().RequestBanner(mBannerUnit, Mediation::BannerPosition::BottomCenter, kBannerWidth, kBannerHeight);
  G::Instance()->Delay(kBannerDelay, Guarded([this] {
                         // Tested when the delay ends, so a HideBanner call in the meantime keeps
                         // the banner away.
                         if (!mBannerHidden) ShowBanner();
                       }));
}

bool MoPubHelper::IsAdLoaded(Unit _AdUnit) const {
  // find and not [], which would add an entry and can't be used in a const method.
  const auto found = mUnits.find(_AdUnit);
  return found != mUnits.end() && found->second.loaded;
}

void MoPubHelper::PrefetchRewardedVideos(float _Delay) {
  for (Unit unit : AdUnits_) PrefetchRewardedVideo(unit, _Delay);
}

void MoPubHelper::PrefetchRewardedVideo(Unit _AdUnit, float _Delay) {
  Prefetch(_AdUnit, _Delay, "加载激励视频: ", &Mediation::RequestRewardedVideo);
}

void MoPubHelper::PrefetchInterstitial(float _Delay) {
  // An empty unit means that interstitials are not in use.
  if (!mInterUnit.empty()) PrefetchInitialized(mInterUnit, _Delay);
}

void MoPubHelper::PrefetchInitialized(Unit _AdUnit, float _Delay) {
  Prefetch(_AdUnit, _Delay, "加载插屏: ", &Mediation::RequestInterstitial);
}

// Asks for one unit after a delay; `request` selects the kind of advert. The lambda holds its own
// copy of the unit's name, as the caller's text may be gone when the timer fires.
void MoPubHelper::Prefetch(Unit unit, float delay, const char* logText, void (Mediation::*request)(Unit)) {
  const auto fetch = [=, this] {
    UnitState& state = mUnits[unit];
    // Checked when the timer fires, not when it is set. If two events each schedule a retry, the
    // first sets `loading` and the second stops here.
    if (state.loaded || state.loading) return;
    Logger::Log(logText + unit);
    (Sdk().*request)(unit);
    state.loading = true;
  };
  G::Instance()->SetTimeout(delay, Guarded(fetch));
}

void MoPubHelper::ShowRewardedVideo(const std::string& _PlayKey, std::string _AdUnit) {
  AdsManager::BeforePlayAd();
  Logger::Log("ShowRewardedVideo: " + _PlayKey);
  // Kept for the reward and the report, which arrive later without a key.
  PlayKey_ = _PlayKey;
  if (_AdUnit.empty()) _AdUnit = GetRewardVideoAdUnit();
  // Asks for no load, unlike ShowInterstitial; a new load comes from the events or the prefetches.
  if (!IsAdLoaded(_AdUnit)) return Logger::Log("-----------播放mopub错误 广告未加载-----------");
  Sdk().ShowRewardedVideo(_AdUnit);
  // One load allows one showing. The closed or failed event requests the next.
  mUnits[_AdUnit].loaded = false;
}

void MoPubHelper::OnReceivedReward(Unit unit, const std::string& label, float amount) {
  Logger::Log(FormatInvariant("Rewarded video earned: {0}, {1}, {2}", unit, label, amount));
  AdsManager::Singleton()->OnRewardAdsClose(PlayKey_, 0);
  // Raised before CallAdWorth, which does nothing unless the impression has come too.
  NeedRewarded_ = true;
  CallAdWorth();
  ThirdPartyHelper::TrackEvent("ad_received_reward_" + unit);
}

void MoPubHelper::OnImpressionTrackedEvent(Unit adUnit, const platform::ImpressionData& impressionData) {
  Logger::Log("MoPub: OnImpressionTrackedEvent: " + impressionData.json);
  // Only the unit from GetRewardVideoAdUnit takes part in the pairing with a reward. Interstitials
  // and banners are reported at once below, and another unit is just logged.
  if (adUnit == GetRewardVideoAdUnit()) {
    mRewardedImpression = impressionData;
    ImpressionCalled_ = true;
    CallAdWorth();
    ThirdPartyHelper::TrackEvent("ad_impression_" + adUnit);
  } else if (adUnit == mInterUnit || adUnit == mBannerUnit) {
    Logger::Log("Impression of " + adUnit);
    KorvelAnalytics::AdWorth(impressionData.networkPlacementId, impressionData.networkName,
                             adUnit == mInterUnit ? AdWorthType::Interstitial : AdWorthType::Banner,
                             impressionData.publisherRevenue.value_or(kUnknownRevenue));
  }
}

void MoPubHelper::CallAdWorth() {
  // Reward and impression may come in either order. The first call ends here with one flag set,
  // and the second goes on.
  if (!NeedRewarded_ || !ImpressionCalled_) return;
  // Both are lowered so that the next video needs a new pair and this one is not reported twice.
  NeedRewarded_ = ImpressionCalled_ = false;
  showRewardTime = Calendar::UnixNow();

  // Copies, so the renaming below changes both reports but not the stored impression.
  auto [network, placementId] = RewardedSource::Of(mRewardedImpression);
  if (network == "custom_native") network = "hyprmx";
  const int kind = AdWorthType::OfKey(PlayKey_);
  KorvelAnalytics::AdWorth(placementId, network, kind, mRewardedImpression.publisherRevenue.value_or(kUnknownRevenue));
  // Kind 3 and network "abc" give "AD_3_abc".
  ThirdPartyHelper::TrackEvent(FormatInvariant("AD_{0}_{1}", kind, network));
}

/// Whether the game shows something that no advert may cover: a celebration, the fever summary, or another app's
/// screen such as a video that plays.
bool MoPubHelper::InterstitialWouldCover() {
  return Application::IsElsewhere() || BigwinEffect::Playing() || JackpotEffect::Playing() ||
         Scene::Find(kFeverSummary) != nullptr;
}

void MoPubHelper::ShowInterstitial() {
  if (mInterUnit.empty()) return;
  // Starts a load without delay, but this request itself shows nothing.
  if (!IsAdLoaded(mInterUnit)) return PrefetchInterstitial(0);
  // Like the limits below, this keeps the loaded advert for a later request.
  if (InterstitialWouldCover()) return;
  const double now = Calendar::UnixNow();
  // Both limits include their last moment: after a video at 100, a request at 105 is still
  // refused, since 105 - 5 <= 100, and one at 106 passes.
  if (now - Const::MoPubInterCoolTime <= showInterTime || now - kQuietAfterVideo <= showRewardTime) return;
  SSLogger::Log("---------播放插屏-----------");
  showInterTime = now;
  Sdk().ShowInterstitial(mInterUnit);
  // Stops a second showing of the same advert; the shown event schedules the next load.
  mUnits[mInterUnit].loaded = false;
}

bool MoPubHelper::HasBanner() const { return !mBannerUnit.empty() && Sdk().IsSdkInitialized(); }

void MoPubHelper::ShowBanner() {
  // Noted before the test, so the wish survives while the SDK is not ready and the delayed start
  // honours it.
  mBannerHidden = false;
  if (!HasBanner()) return;
  Sdk().ShowBanner(mBannerUnit, true);
  Sdk().SetAutorefresh(mBannerUnit, true);
}

void MoPubHelper::HideBanner() {
  // Also noted without a banner, which keeps the delayed start from showing one.
  mBannerHidden = true;
  if (HasBanner()) Sdk().ShowBanner(mBannerUnit, false);
}

void MoPubHelper::ShowNative(float prop) {
  // Does nothing when there is no native advert object.
  if (FaceBookNative* native = FaceBookNative::Instance()) native->ShowNative(prop);
}

void MoPubHelper::HideNative() {
  if (FaceBookNative* native = FaceBookNative::Instance()) native->HideNative();
}

}  // namespace pellora
