#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "platform/mediation.h"

namespace pellora {

/// The game's layer over the advert mediation: it fetches adverts ahead, shows them within their limits and reports
/// what each one earned. Until `Init` it has no units and shows nothing.
class MoPubHelper final : public MonoSingleton<MoPubHelper> {
 public:
  /// The native placement is a setting of the build, so `nativeKey` is not used.
  void Init(std::vector<std::string> _AdUnits, std::string InterKey, std::string bannerKey, std::string nativeKey);
  /// Asks for the player's consent.
  void ForceGdpr();

  std::string GetRewardVideoAdUnit() const { return AdUnits_.empty() ? "" : AdUnits_.front(); }
  bool IsAdLoaded() const { return IsAdLoaded(GetRewardVideoAdUnit()); }
  /// With no unit, the rewarded one.
  void ShowRewardedVideo(const std::string& _PlayKey, std::string _AdUnit = {});
  /// At most one in 180 seconds, none right after a rewarded video, and none over another full-screen advert, a
  /// celebration or the fever summary. With none loaded it only starts a fetch.
  void ShowInterstitial();
  void ShowBanner();
  void HideBanner();
  void ShowNative(float prop);
  void HideNative();

  void AdLoaded(const std::string& unit) { mUnits[unit].loaded = true; }
  void AdDismissed(const std::string& unit) { mUnits[unit].loaded = false; }
  Timer Delay(float seconds, Action action) { return After(seconds, std::move(action)); }

 private:
  using Unit = platform::Mediation::Unit;

  struct UnitState {
    bool loading = false;
    bool loaded = false;
  };

  static constexpr double kNever = -std::numeric_limits<double>::infinity();
  /// The object name of the fever summary dialog.
  static constexpr char kFeverSummary[] = "UpgradeAwardDialog2";

  static bool InterstitialWouldCover();

  void SubscribeRewarded(platform::Mediation& sdk);
  void SubscribeInterstitial(platform::Mediation& sdk);
  void SubscribeConsent(platform::Mediation& sdk);
  void OnMoPubInitialized();
  void OnReceivedReward(Unit unit, const std::string& label, float amount);
  void OnImpressionTrackedEvent(Unit adUnit, const platform::ImpressionData& impressionData);
  /// Reports a rewarded video once both its reward and its impression have arrived, in either order.
  void CallAdWorth();

  bool IsAdLoaded(Unit _AdUnit) const;
  bool HasBanner() const;
  void PrefetchRewardedVideos(float _Delay);
  void PrefetchRewardedVideo(Unit _AdUnit, float _Delay);
  void PrefetchInterstitial(float _Delay);
  void PrefetchInitialized(Unit _AdUnit, float _Delay);
  void Prefetch(Unit unit, float delay, const char* logText, void (platform::Mediation::*request)(Unit));

  std::map<std::string, UnitState> mUnits;
  std::vector<std::string> AdUnits_;
  std::string mInterUnit, mBannerUnit, mNativeUnit;
  std::string PlayKey_;
  platform::ImpressionData mRewardedImpression;
  bool NeedRewarded_ = false, ImpressionCalled_ = false;
  /// Unix seconds.
  double showInterTime = kNever, showRewardTime = kNever;
  /// Keeps the delayed first showing of the banner off a dialog that has opened meanwhile.
  bool mBannerHidden = false;
};

}  // namespace pellora
