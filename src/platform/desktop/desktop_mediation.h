#pragma once

#include <set>

#include "platform/desktop/stand_in_screen.h"
#include "platform/mediation.h"

namespace pellora::platform::desktop {

/// Fills every unit with the game's own house adverts, as one sample network. Its videos and interstitials cover the
/// game, and it shows one at a time.
class DesktopMediation final : public Mediation {
 public:
  static constexpr char kNetwork[] = "sample_network";

  void InitializeSdk(Configuration wanted) override;
  bool IsSdkInitialized() const override { return mInitialized; }
  void LoadPlugins(Format, const Units& units) override { mKnown.insert(units.begin(), units.end()); }

  void RequestRewardedVideo(Unit unit) override;
  void ShowRewardedVideo(Unit unit) override;
  void RequestInterstitial(Unit unit) override;
  void ShowInterstitial(Unit unit) override;
  void DestroyInterstitial(Unit unit) override { mLoaded.erase(unit); }
  void RequestBanner(Unit unit, BannerPosition, int, int) override;
  void ShowBanner(Unit unit, bool show) override;
  void SetAutorefresh(Unit, bool) override {}

  void ForceGdprApplies() override { mGdprApplies = true; }
  void LoadConsentDialog() override;
  void ShowConsentDialog() override;

  bool IsLoaded(Unit unit) const { return mLoaded.contains(unit); }

  Configuration configuration;

 private:
  void Load(Unit unit, bool fills, Event<Unit>& loaded, Event<Unit, const std::string&>& failed);
  void TrackImpression(Unit unit, const std::string& format, double revenue);
  void RefreshBanner(Unit unit);

  bool mInitialized = false;
  std::set<std::string> mKnown, mLoaded;
  bool mBannerWanted = false;
  Ref<StandInScreen> mBanner;
  bool mGdprApplies = false;
  ConsentStatus mConsent = ConsentStatus::Unknown;
};

}  // namespace pellora::platform::desktop
