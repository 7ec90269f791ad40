#pragma once

#include <string>

#include "foundation/singleton.h"
#include "sdk/korvel_ads.h"

namespace pellora {

/// Plays the maker's videos for placement keys, and turns a completed one into its reward and its report.
class KorvelAdsTavin final : public MonoSingleton<KorvelAdsTavin>, public KvSdk::Ads::KorvelAdsCallback::ICallback {
 public:
  void Init();
  static bool HasRewardedAds() { return KvSdk::Ads::KorvelAds::HasRewardedAds(); }
  static void PlayRewardedAds(const std::string& key);
  static void PlayRewardedAds(const std::string& key, double bidding);

  void OnRewardedVideoLoadSuccess() override;
  void OnRewardedVideoStarted() override;
  void OnRewardedVideoClosed() override;
  void OnRewardedVideoClicked() override;
  void OnRewardedVideoCompleted() override;

 private:
  void OnAwake() override;

  // For a Java side that would send messages instead of calling the listener. None is addressed here.
  void OnRewardedVideoLoadSuccess(const std::string&) { OnRewardedVideoLoadSuccess(); }
  void OnRewardedVideoStarted(const std::string&) { OnRewardedVideoStarted(); }
  void OnRewardedVideoClicked(const std::string&) { OnRewardedVideoClicked(); }
  void OnRewardedVideoClosed(const std::string& message);
};

}  // namespace pellora
