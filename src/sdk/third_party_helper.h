#pragma once

#include <string_view>

namespace pellora {

/// The one way out for the game's analytics.
class ThirdPartyHelper {
 public:
  /// Starts the analytics and push services.
  static void OnApplicationLaunch();
  /// Sends the event to the attribution, Facebook and analytics services, if its name is on the whitelist.
  static void TrackEvent(std::string_view eventName);
  static bool FilterTrackEvent(std::string_view eventName);
  /// Reports the dollars that an advert earned, unfiltered. `type` is an AdWorthType.
  static void TrackRevenueEvent(int type, double revenue);
  /// Whether the analytics service is ready; events sent before that reach only the other two.
  static bool FirebaseApp();
};

}  // namespace pellora
