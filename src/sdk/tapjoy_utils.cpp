/*
 * Connects to the offerwall service, requests a placement chosen by the player's balance and
 * answers the service's events. A successful connection sets the user, creates both placements
 * and, if the wall is enabled, makes the first request; failures and dismissals lead to another
 * request after a delay. A request sets the button to loading, and the ready event makes it
 * pressable. The placement requested last is the shared state that decides what counts as loaded
 * and what is shown.
 */
#include "sdk/tapjoy_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "backend/server2.h"
#include "engine/core/run_local.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "platform/config.h"
#include "platform/services.h"
#include "sdk/tapjoy_button.h"
#include "sdk/third_party_helper.h"

namespace pellora {
namespace {

using PlacementEvent = platform::Offerwall::PlacementEvent;

constexpr float kRichDollars = 40;
/// Seconds before a failed connection is tried again.
constexpr float kReconnectDelay = 2;

struct Reaction {
  PlacementEvent event;
  const char* name;
  /// The analytics event, if any.
  const char* report = nullptr;
  /// Seconds until the wall is requested again; 0 for not at all.
  float retry = 0;
};

// The lookup in OnPlacementEvent counts on a match, so an event added to the service needs a row
// here, even one with neither report nor retry.
constexpr std::array<Reaction, 11> kReactions{{
    {PlacementEvent::RequestFailure, "request failure", "Tapjoy_video_request_failed", 5},
    {PlacementEvent::VideoError, "video error", "Tapjoy_video_error", 2},
    {PlacementEvent::ContentDismiss, "content dismiss", "Tapjoy_video_dismiss", 2},
    {PlacementEvent::ContentReady, "content ready", "Tapjoy_video_ready"},
    {PlacementEvent::ContentShow, "content show", "Tapjoy_video_show"},
    {PlacementEvent::Click, "click", "Tapjoy_video_clicked"},
    {PlacementEvent::VideoComplete, "video complete", "Tapjoy_video_complete"},
    {PlacementEvent::VideoStart, "video start"},
    {PlacementEvent::RewardRequest, "reward request"},
    {PlacementEvent::PurchaseRequest, "purchase request"},
    {PlacementEvent::RequestSuccess, "request success"},
}};

RunLocal<Ref<TapJoyUtils>> gSingleton;

platform::Offerwall& Service() { return *platform::Services::Current().offerwall; }

}  // namespace

TapJoyUtils* TapJoyUtils::Singleton() { return gSingleton->Get(); }
bool TapJoyUtils::IsRich() { return PUtils::HasUSDNumber(kRichDollars); }

void TapJoyUtils::Awake() {
  *gSingleton = this;
  // The subscriptions below and the placement name have to outlive a change of scene; the button
  // is looked up anew for each update.
  node().KeepAcrossScenes();
  platform::Offerwall& service = Service();
  service.SetDebugEnabled(true);
  service.connectSuccess.Add(*this, &TapJoyUtils::OnConnectSuccess);
  service.connectFailure.Add(*this, &TapJoyUtils::OnConnectFailure);
  service.placementEvent.Add(*this, &TapJoyUtils::OnPlacementEvent);
  service.earnedCurrency.Add(*this, [](const std::string& currency, int amount) {
    Logger::Log(fmt::format("Tapjoy earned currency: {} {}", amount, currency));
  });
}

void TapJoyUtils::InitTapjoy() { Service().Connect(platform::Config::Current().keys.tapjoySdkKey); }

void TapJoyUtils::OnConnectSuccess() {
  Logger::Log("Tapjoy connect success");
  SetUserId(Server2::GetUserId());
  Service().CreatePlacement(WallPlacementName1);
  Service().CreatePlacement(WallPlacementName2);
  RequestOfferWall();
}

void TapJoyUtils::OnConnectFailure() {
  Logger::Log("Tapjoy connect failure");
  After(kReconnectDelay, [] {
    // The service may have connected during the wait, so its state is checked again before another
    // try.
    if (!Service().IsConnected()) Service().Connect();
  });
}

void TapJoyUtils::SetUserId(const std::string& id) {
  Logger::Log(fmt::format("Tapjoy.SetUserID({})", id));
  Service().SetUserId(id);
  UserIdSet_ = true;
}

void TapJoyUtils::RequestOfferWall() {
  if (PUtils::IsTapjoyEnabled() && Service().IsConnected()) RequestContent(GetPlacement(), 0);
}

void TapJoyUtils::RequestContent(const std::string& placement, float delay) {
  if (TapjoyButton* button = TapjoyButton::Singleton()) button->SetLoading();
  After(delay, [this, placement] {
    if (!Service().IsConnected()) return;
    // Set only as the request goes out: until then, or if the connection is lost in the wait,
    // IsOfferWallLoaded goes on asking about the former placement.
    tJPlacementWall = placement;
    Service().RequestContent(placement);
  });
}

bool TapJoyUtils::IsOfferWallLoaded() const {
  return !tJPlacementWall.empty() && Service().IsContentReady(tJPlacementWall);
}

void TapJoyUtils::ShowOfferWall() {
  if (!PUtils::IsTapjoyEnabled() || !IsOfferWallLoaded()) return;
  Service().ShowContent(tJPlacementWall);
  if (TapjoyButton* button = TapjoyButton::Singleton()) button->SetShowed();
}

void TapJoyUtils::OnPlacementEvent(const std::string& placement, PlacementEvent event) {
  const Reaction& reaction = *std::ranges::find(kReactions, event, &Reaction::event);
  Logger::Log(fmt::format("Tapjoy {}: {}", reaction.name, placement));
  // The placement is chosen afresh from the balance, so it may differ from the one in the event. A
  // request failure has a retry of 5: the button shows loading now and the request follows five
  // seconds later. Content ready has 0, so nothing is requested and the button becomes pressable.
  if (reaction.retry > 0) RequestContent(GetPlacement(), reaction.retry);
  if (event == PlacementEvent::ContentReady && TapjoyButton::Singleton()) TapjoyButton::Singleton()->SetLoaded();
  if (reaction.report) ThirdPartyHelper::TrackEvent(reaction.report);
}

}  // namespace pellora
