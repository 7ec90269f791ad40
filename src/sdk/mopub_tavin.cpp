/*
 * Requests rewarded and interstitial adverts ahead of time and shows them on demand. `Init` stores
 * the unit lists and subscribes to the mediation, whose `sdkInitialized` event starts the first
 * loads. From then on, events move each unit through two flags, loading and loaded, which
 * `Preload` checks before it asks for anything. Showing clears the loaded flag, and the event that
 * ends the advert starts the next load. Separately, a reward and an impression are joined into one
 * callback.
 */
#include "sdk/mopub_tavin.h"

#include <algorithm>
#include <iterator>

#include "engine/core/run_local.h"
#include "engine/scene/scene.h"
#include "platform/services.h"
#include "sdk/rewarded_source.h"

namespace pellora::KvSdk::MoPubWrapper {
namespace {

/// Seconds before a failed load is tried again.
constexpr float kRetryDelay = 10;

platform::Mediation& Service() { return *platform::Services::Current().mediation; }

}  // namespace

MoPubTavin& MoPubTavin::Instance() {
  static RunLocal<Ref<MoPubTavin>> Instance_;
  if (!*Instance_) {
    Node& object = Scene::Create("MoPubTavin");
    // This component holds the load flags and is the subscriber behind the event handlers, so its
    // node has to outlive the scene that first used it.
    object.KeepAcrossScenes();
    *Instance_ = object.Add<MoPubTavin>();
  }
  return **Instance_;
}

// The lists are stored first because `Preload` and the `sdkInitialized` handler read them from the
// members. A null callback is allowed: nothing is forwarded, and `Pair` then reports to no one.
void MoPubTavin::Init(Units rewardUnits, Units interstitialUnits, ICallback* callback, Mediation::LogLevel logLevel) {
  Callback_ = callback;
  RewardAdUnits_ = std::move(rewardUnits);
  InterstitialAdUnits_ = std::move(interstitialUnits);

  Mediation& mediation = Service();
  // The service is set up with a rewarded unit; a list of interstitials alone sets it up with none.
  mediation.InitializeSdk({RewardAdUnits_.empty() ? std::string() : RewardAdUnits_.front(), logLevel});
  // Forwarding comes before `Subscribe`, so the listener sees the flags as they were before the
  // event. On `rewardedExpired`, for example, `IsLoaded` still answers true inside the listener.
  if (callback) Forward(mediation, *callback);
  Subscribe(mediation);
  mediation.LoadPlugins(Mediation::Format::RewardedVideo, RewardAdUnits_);
  if (!InterstitialAdUnits_.empty()) mediation.LoadPlugins(Mediation::Format::Interstitial, InterstitialAdUnits_);
}

// Passes the events on unchanged. `OnRewardReceivedImpression` is absent here because no single
// event carries it; `Pair` calls it.
void MoPubTavin::Forward(Mediation& mediation, ICallback& listener) {
  mediation.interstitialLoaded.Add(listener, &ICallback::OnInterstitialLoaded);
  mediation.interstitialFailed.Add(listener, &ICallback::OnInterstitialFailed);
  mediation.interstitialDismissed.Add(listener, &ICallback::OnInterstitialDismissed);
  mediation.interstitialExpired.Add(listener, &ICallback::OnInterstitialExpired);
  mediation.interstitialShown.Add(listener, &ICallback::OnInterstitialShown);
  mediation.interstitialClicked.Add(listener, &ICallback::OnInterstitialClicked);
  mediation.rewardedLoaded.Add(listener, &ICallback::OnRewardedVideoLoaded);
  mediation.rewardedFailed.Add(listener, &ICallback::OnRewardedVideoFailed);
  mediation.rewardedExpired.Add(listener, &ICallback::OnRewardedVideoExpired);
  mediation.rewardedShown.Add(listener, &ICallback::OnRewardedVideoShown);
  mediation.rewardedClicked.Add(listener, &ICallback::OnRewardedVideoClicked);
  mediation.rewardedFailedToPlay.Add(listener, &ICallback::OnRewardedVideoFailedToPlay);
  mediation.rewardedReceivedReward.Add(listener, &ICallback::OnRewardedVideoReceivedReward);
  mediation.rewardedClosed.Add(listener, &ICallback::OnRewardedVideoClosed);
  mediation.rewardedLeavingApplication.Add(listener, &ICallback::OnRewardedVideoLeavingApplication);
  mediation.consentStatusChanged.Add(listener, &ICallback::OnConsentStatusChanged);
  mediation.consentDialogLoaded.Add(listener, &ICallback::OnConsentDialogLoaded);
  mediation.consentDialogFailed.Add(listener, &ICallback::OnConsentDialogLoadFailed);
  mediation.impressionTracked.Add(listener, &ICallback::OnImpressionTrackedEvent);
}

void MoPubTavin::Subscribe(Mediation& mediation) {
  mediation.sdkInitialized.Add(*this, [this] {
    for (const Units* units : {&RewardAdUnits_, &InterstitialAdUnits_}) {
      for (Unit unit : *units) Preload(unit);
    }
  });
  // Both formats share one handler, since the flags are keyed by unit alone.
  for (auto* loaded : {&mediation.rewardedLoaded, &mediation.interstitialLoaded}) {
    loaded->Add(*this, [this](Unit unit) {
      AdLoadingMap_[unit] = false;
      AdLoadedMap_[unit] = true;
    });
  }
  for (auto* failed : {&mediation.rewardedFailed, &mediation.interstitialFailed}) {
    failed->Add(*this, [this](Unit unit, const std::string&) {
      // Must be cleared before `Preload`, which returns at once while the unit counts as loading;
      // the retry would otherwise never be set.
      AdLoadingMap_[unit] = false;
      Preload(unit, kRetryDelay);
    });
  }
  for (auto* expired : {&mediation.rewardedExpired, &mediation.interstitialExpired}) {
    expired->Add(*this, [this](Unit unit) {
      // An expired unit is still flagged as loaded, and `Preload` would skip it unless the flag is
      // taken first.
      Take(unit);
      Preload(unit);
    });
  }
  for (auto* over : {&mediation.rewardedClosed, &mediation.interstitialDismissed}) {
    // No `Take` is needed here, as the show methods cleared the flag before the advert opened.
    over->Add(*this, [this](Unit unit) { Preload(unit); });
  }
  mediation.rewardedFailedToPlay.Add(*this, [this](Unit unit, const std::string&) { Preload(unit); });
  mediation.rewardedReceivedReward.Add(*this, [this](Unit, const std::string&, float) {
    ReceivedRewardCalled_ = true;
    Pair();
  });
  mediation.impressionTracked.Add(*this, [this](Unit, const platform::ImpressionData& impression) {
    ImpressionData_ = impression;
    ImpressionCalled_ = true;
    Pair();
  });
}

// Does nothing for a unit already loaded or loading; a unit not seen before starts with both flags
// false and passes. The loading flag goes up only when the delay has run out, just before the
// request.
void MoPubTavin::Preload(Unit unit, float delay) {
  if (AdLoadedMap_[unit] || AdLoadingMap_[unit]) return;
  After(delay, [this, unit] {
    AdLoadingMap_[unit] = true;
    // Membership of the rewarded list decides the format, so a unit in both lists is requested as
    // rewarded.
    const bool rewarded = std::ranges::count(RewardAdUnits_, unit) > 0;
    rewarded ? Service().RequestRewardedVideo(unit) : Service().RequestInterstitial(unit);
  });
}

// Runs after each half arrives and reports on the second. If the reward comes first, this call
// returns; the impression then completes the pair. Both flags drop before the callback, so one
// pair is reported once. An impression without revenue counts as 0.
void MoPubTavin::Pair() {
  if (!ReceivedRewardCalled_ || !ImpressionCalled_) return;
  ReceivedRewardCalled_ = ImpressionCalled_ = false;
  if (!Callback_) return;
  const RewardedSource source = RewardedSource::Of(ImpressionData_);
  Callback_->OnRewardReceivedImpression(source.network, source.placementId,
                                        ImpressionData_.publisherRevenue.value_or(0));
}

MoPubTavin::Units MoPubTavin::LoadedOf(const Units& units) const {
  Units loaded;
  std::ranges::copy_if(units, std::back_inserter(loaded), [this](Unit unit) { return IsLoaded(unit); });
  return loaded;
}

// Taking the flag first makes a second call before the next load a no-op, which also leaves the
// earlier tag in place.
void MoPubTavin::ShowRewardVideo(int tag, Unit unit) {
  if (!Take(unit)) return;
  PlayTag_ = tag;
  Service().ShowRewardedVideo(unit);
}

void MoPubTavin::ShowInterstitial(int tag, Unit unit) {
  if (!Take(unit)) return;
  // The tag is shared with rewarded videos, so `GetPlayTag` answers for the latest show of either
  // format.
  PlayTag_ = tag;
  Service().ShowInterstitial(unit);
}

void MoPubTavin::DestroyInterstitial(Unit unit) {
  if (Take(unit)) Service().DestroyInterstitial(unit);
}

}  // namespace pellora::KvSdk::MoPubWrapper
