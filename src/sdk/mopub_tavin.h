#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "platform/mediation.h"

namespace pellora::KvSdk::MoPubWrapper {

/// The maker's own preloader of ad units. This game uses MoPubHelper instead.
class MoPubTavin final : public Component {
 public:
  using Mediation = platform::Mediation;
  using Unit = Mediation::Unit;
  using Units = Mediation::Units;

  /// Hears each of the mediation's events first.
  class ICallback : public Object {
   public:
    virtual void OnInterstitialLoaded(Unit) {}
    virtual void OnInterstitialFailed(Unit, const std::string&) {}
    virtual void OnInterstitialDismissed(Unit) {}
    virtual void OnInterstitialExpired(Unit) {}
    virtual void OnInterstitialShown(Unit) {}
    virtual void OnInterstitialClicked(Unit) {}
    virtual void OnRewardedVideoLoaded(Unit) {}
    virtual void OnRewardedVideoFailed(Unit, const std::string&) {}
    virtual void OnRewardedVideoExpired(Unit) {}
    virtual void OnRewardedVideoShown(Unit) {}
    virtual void OnRewardedVideoClicked(Unit) {}
    virtual void OnRewardedVideoFailedToPlay(Unit, const std::string&) {}
    virtual void OnRewardedVideoReceivedReward(Unit, const std::string&, float) {}
    virtual void OnRewardedVideoClosed(Unit) {}
    virtual void OnRewardedVideoLeavingApplication(Unit) {}
    virtual void OnConsentStatusChanged(Mediation::ConsentStatus, Mediation::ConsentStatus, bool) {}
    virtual void OnConsentDialogLoaded() {}
    virtual void OnConsentDialogLoadFailed(const std::string&) {}
    virtual void OnImpressionTrackedEvent(Unit, const platform::ImpressionData&) {}
    /// A reward and its impression have both arrived. Takes the ad source, the network id and the revenue.
    virtual void OnRewardReceivedImpression(const std::string&, const std::string&, double) {}
  };

  /// Made on first use.
  static MoPubTavin& Instance();

  void Init(Units rewardUnits, Units interstitialUnits, ICallback* callback, Mediation::LogLevel logLevel);
  bool IsLoaded(Unit unit) const { return AdLoadedMap_.contains(unit) && AdLoadedMap_.at(unit); }
  Units GetLoadedRewardVideos() const { return LoadedOf(RewardAdUnits_); }
  Units GetLoadedInterstitials() const { return LoadedOf(InterstitialAdUnits_); }
  // These three act only on a loaded unit.
  void ShowRewardVideo(int tag, Unit unit);
  void ShowInterstitial(int tag, Unit unit);
  void DestroyInterstitial(Unit unit);
  int GetPlayTag() const { return PlayTag_; }

 private:
  void Forward(Mediation& mediation, ICallback& listener);
  void Subscribe(Mediation& mediation);
  Units LoadedOf(const Units& units) const;
  /// Clears the loaded flag, and answers whether it was set.
  bool Take(Unit unit) { return std::exchange(AdLoadedMap_[unit], false); }
  void Preload(Unit unit, float delay = 0);
  void Pair();

  std::map<std::string, bool> AdLoadingMap_, AdLoadedMap_;
  int PlayTag_ = 0;
  Ref<ICallback> Callback_;
  Units RewardAdUnits_, InterstitialAdUnits_;
  bool ImpressionCalled_ = false;
  bool ReceivedRewardCalled_ = false;
  platform::ImpressionData ImpressionData_;
};

}  // namespace pellora::KvSdk::MoPubWrapper
