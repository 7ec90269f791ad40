#include "platform/desktop/desktop_mediation.h"

#include <fmt/format.h>

#include "platform/config.h"
#include "platform/desktop/desktop.h"

namespace pellora::platform::desktop {
namespace {

/// Dollars for one impression.
constexpr double kVideoRevenue = 0.02, kInterstitialRevenue = 0.008, kBannerRevenue = 0.0002;

}  // namespace

void DesktopMediation::InitializeSdk(Configuration wanted) {
  configuration = std::move(wanted);
  Later([this] {
    mInitialized = true;
    sdkInitialized();
  });
}

void DesktopMediation::Load(Unit unit, bool fills, Event<Unit>& loaded, Event<Unit, const std::string&>& failed) {
  const auto answer = [this, unit, fills, &loaded, &failed] {
    if (!mKnown.contains(unit)) return failed(unit, "Unknown ad unit");
    if (!fills || !Config::Current().local.networkReachable) return failed(unit, "No ads found");
    mLoaded.insert(unit);
    loaded(unit);
  };
  Later(answer, kLoadTime);
}

void DesktopMediation::TrackImpression(Unit unit, const std::string& format, double revenue) {
  const std::string json =
      fmt::format(R"({{"adunit_format":"{}","network_name":"{}","publisher_revenue":{}}})", format, kNetwork, revenue);
  impressionTracked(unit, {format, kNetwork, "sample_placement", revenue, "network", "Sample group", json});
}

void DesktopMediation::RequestRewardedVideo(Unit unit) {
  Load(unit, Config::Current().local.rewardedFill, rewardedLoaded, rewardedFailed);
}

void DesktopMediation::ShowRewardedVideo(Unit unit) {
  const auto close = [this, unit](bool watched) {
    if (watched) rewardedReceivedReward(unit, "reward", 1);
    rewardedClosed(unit);
  };
  // A second full-screen advert is refused, and the loaded video stays for later.
  const bool covered = StandInScreen::Covered();
  const bool plays = !covered && mLoaded.erase(unit) && Config::Current().local.rewardedPlays &&
                     StandInScreen::OpenCovering("RewardedVideo", close);
  Later([this, unit, plays, covered] {
    if (covered) return rewardedFailedToPlay(unit, "Another advert is showing");
    if (!plays) return rewardedFailedToPlay(unit, "The video could not be played");
    rewardedShown(unit);
    TrackImpression(unit, "Rewarded Video", kVideoRevenue);
  });
}

void DesktopMediation::RequestInterstitial(Unit unit) {
  Load(unit, Config::Current().local.interstitialFill, interstitialLoaded, interstitialFailed);
}

void DesktopMediation::ShowInterstitial(Unit unit) {
  if (StandInScreen::Covered()) {
    Later([this, unit] { interstitialFailed(unit, "Another advert is showing"); });
    return;
  }
  const auto close = [this, unit](bool) { interstitialDismissed(unit); };
  auto* screen = mLoaded.erase(unit)
                     ? dynamic_cast<InterstitialScreen*>(StandInScreen::OpenCovering("Interstitial", close))
                     : nullptr;
  if (!screen) return;
  screen->clicked.Add(*screen, [this, unit] { interstitialClicked(unit); });
  Later([this, unit] {
    interstitialShown(unit);
    TrackImpression(unit, "Fullscreen", kInterstitialRevenue);
  });
}

void DesktopMediation::RequestBanner(Unit unit, BannerPosition, int, int) {
  const Config::StandIns& local = Config::Current().local;
  if (!local.bannerFill || !local.networkReachable || !mKnown.contains(unit)) return;
  const auto arrive = [this, unit] {
    mLoaded.insert(unit);
    RefreshBanner(unit);
  };
  Later(arrive, kLoadTime);
}

void DesktopMediation::ShowBanner(Unit unit, bool show) {
  mBannerWanted = show;
  RefreshBanner(unit);
}

void DesktopMediation::RefreshBanner(Unit unit) {
  if (mBannerWanted && !mBanner && IsLoaded(unit)) {
    mBanner = StandInScreen::Open("Banner");
    if (mBanner) Later([this, unit] { TrackImpression(unit, "Banner", kBannerRevenue); });
  }
  if (mBanner) mBanner->node().SetActive(mBannerWanted);
}

void DesktopMediation::LoadConsentDialog() {
  const auto answer = [this] {
    if (!mGdprApplies) return consentDialogFailed("No consent rules apply");
    if (!Config::Current().local.consentDialog) return consentDialogFailed("The dialog could not be loaded");
    consentDialogLoaded();
  };
  Later(answer, kLoadTime);
}

void DesktopMediation::ShowConsentDialog() {
  StandInScreen::Open("Consent", [this](bool agreed) {
    const ConsentStatus old = std::exchange(mConsent, agreed ? ConsentStatus::Consented : ConsentStatus::Denied);
    consentStatusChanged(old, mConsent, agreed);
  });
}

}  // namespace pellora::platform::desktop
