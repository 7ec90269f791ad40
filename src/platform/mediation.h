#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace pellora::platform {

/// What the mediation knows of an advert that was shown.
struct ImpressionData {
  std::string adUnitFormat;
  std::string networkName;
  std::string networkPlacementId;
  /// Dollars.
  std::optional<double> publisherRevenue;
  std::string adGroupType;
  std::string adGroupName;
  /// All of it, as a JSON text.
  std::string json;
};

/// The service that fills ad units from several advert networks. It is called on the main thread and raises its
/// events there, never from within a call.
class Mediation {
 public:
  using Unit = const std::string&;
  using Units = std::vector<std::string>;

  enum class LogLevel { None, Info, Debug };
  enum class Format { RewardedVideo, Interstitial, Banner };
  enum class BannerPosition { TopCenter, BottomCenter };
  enum class ConsentStatus { Unknown, Denied, Consented };

  struct Network {
    std::string name;
    /// Empty for the service's own adapter of that network.
    std::string adapterConfigurationClass = {};
    std::map<std::string, std::string> configuration = {};
  };
  struct Configuration {
    std::string adUnitId;
    LogLevel logLevel = LogLevel::None;
    std::vector<Network> mediatedNetworks = {};
  };

  virtual ~Mediation() = default;

  virtual void InitializeSdk(Configuration configuration) = 0;
  virtual bool IsSdkInitialized() const = 0;
  /// A unit must be announced here before it is requested.
  virtual void LoadPlugins(Format format, const Units& units) = 0;

  // Requests carry no keywords, location or custom data.
  virtual void RequestRewardedVideo(Unit unit) = 0;
  virtual void ShowRewardedVideo(Unit unit) = 0;
  virtual void RequestInterstitial(Unit unit) = 0;
  virtual void ShowInterstitial(Unit unit) = 0;
  virtual void DestroyInterstitial(Unit unit) = 0;
  /// The sizes are in the device's points.
  virtual void RequestBanner(Unit unit, BannerPosition position, int maxWidth, int maxHeight) = 0;
  virtual void ShowBanner(Unit unit, bool show) = 0;
  virtual void SetAutorefresh(Unit unit, bool refresh) = 0;

  virtual void ForceGdprApplies() = 0;
  virtual void LoadConsentDialog() = 0;
  virtual void ShowConsentDialog() = 0;

  Event<> sdkInitialized;
  Event<Unit, const ImpressionData&> impressionTracked;

  Event<Unit> rewardedLoaded, rewardedExpired, rewardedShown, rewardedClicked, rewardedClosed,
      rewardedLeavingApplication;
  /// These carry the error's text.
  Event<Unit, const std::string&> rewardedFailed, rewardedFailedToPlay, interstitialFailed;
  /// Carries the reward's label and amount.
  Event<Unit, const std::string&, float> rewardedReceivedReward;
  Event<Unit> interstitialLoaded, interstitialExpired, interstitialShown, interstitialClicked, interstitialDismissed;

  /// Carries the old status, the new one, and whether personal information may be collected.
  Event<ConsentStatus, ConsentStatus, bool> consentStatusChanged;
  Event<> consentDialogLoaded;
  Event<const std::string&> consentDialogFailed;
};

}  // namespace pellora::platform
