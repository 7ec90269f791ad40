#include "platform/desktop/desktop_offerwall.h"

#include "platform/config.h"
#include "platform/desktop/desktop.h"

namespace pellora::platform::desktop {

void DesktopOfferwall::Connect() {
  const auto answer = [this] {
    mConnected = Config::Current().local.offerwallConnects && Config::Current().local.networkReachable;
    mConnected ? connectSuccess() : connectFailure();
  };
  Later(answer, kLoadTime);
}

void DesktopOfferwall::RequestContent(const std::string& placement) {
  const auto answer = [this, placement] {
    if (!mPlacements.contains(placement) || !Config::Current().local.offerwallFill) {
      return placementEvent(placement, PlacementEvent::RequestFailure);
    }
    mReady.insert(placement);
    placementEvent(placement, PlacementEvent::RequestSuccess);
    placementEvent(placement, PlacementEvent::ContentReady);
  };
  Later(answer, kLoadTime);
}

void DesktopOfferwall::ShowContent(const std::string& placement) {
  if (StandInScreen::Covered() || !mReady.erase(placement)) return;
  // On a phone the page belongs to another app, and the game collects its rewards when it comes back.
  auto* page = dynamic_cast<OfferwallScreen*>(StandInScreen::OpenCovering(
      "Offerwall", [this, placement](bool) { placementEvent(placement, PlacementEvent::ContentDismiss); }));
  if (!page) return;

  page->finished.Add(*this, [this, placement](const Offer& offer) {
    placementEvent(placement, PlacementEvent::Click);
    if (reportToHost) reportToHost(mUserId, offer);
  });
  Later([this, placement] { placementEvent(placement, PlacementEvent::ContentShow); });
}

}  // namespace pellora::platform::desktop
