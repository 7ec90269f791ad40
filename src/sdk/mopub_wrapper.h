#pragma once

#include <string>

#include "sdk/mopub_tavin.h"

namespace pellora::KvSdk::MoPubWrapper {

class MoPubPlatformApi {
 public:
  virtual ~MoPubPlatformApi() = default;
  virtual std::string GetAdLoadedNetworkId(const std::string& adUnit) = 0;
};

class MoPubAndroid final : public MoPubPlatformApi {
 public:
  static constexpr char FullClassName[] = "com.dezuzedez.mopub.MoPub";

  std::string GetAdLoadedNetworkId(const std::string& adUnit) override;
};

/// For running inside an editor; the facade never chooses it.
class MoPubEditor final : public MoPubPlatformApi {
 public:
  std::string GetAdLoadedNetworkId(const std::string&) override { return {}; }
};

/// The maker's layer over the advert mediation.
class MoPubWrapper {
 public:
  /// The mediated network whose advert is loaded in the unit.
  static std::string GetAdLoadedNetworkId(const std::string& adUnit);

  // The preloader, which this game does not use.
  using Unit = MoPubTavin::Unit;
  using Units = MoPubTavin::Units;
  static void Init(Units rewardUnits, Units interstitialUnits, MoPubTavin::ICallback* callback,
                   platform::Mediation::LogLevel logLevel) {
    MoPubTavin::Instance().Init(std::move(rewardUnits), std::move(interstitialUnits), callback, logLevel);
  }
  static bool IsRewardVideoLoaded(Unit unit) { return MoPubTavin::Instance().IsLoaded(unit); }
  static bool IsInterstitialLoaded(Unit unit) { return MoPubTavin::Instance().IsLoaded(unit); }
  static Units GetLoadedRewardVideos() { return MoPubTavin::Instance().GetLoadedRewardVideos(); }
  static Units GetLoadedInterstitials() { return MoPubTavin::Instance().GetLoadedInterstitials(); }
  static void ShowRewardVideo(int tag, Unit unit) { MoPubTavin::Instance().ShowRewardVideo(tag, unit); }
  static void ShowInterstitial(int tag, Unit unit) { MoPubTavin::Instance().ShowInterstitial(tag, unit); }
  static void DestroyInterstitial(Unit unit) { MoPubTavin::Instance().DestroyInterstitial(unit); }
  static int GetPlayTag() { return MoPubTavin::Instance().GetPlayTag(); }
};

}  // namespace pellora::KvSdk::MoPubWrapper
