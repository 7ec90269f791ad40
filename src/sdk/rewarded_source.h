#pragma once

#include <string>

#include "platform/mediation.h"

namespace pellora {

/// Where a rewarded video came from, as the admin host wants it named.
struct RewardedSource {
  std::string network;
  std::string placementId;

  static RewardedSource Of(const platform::ImpressionData& impression) {
    // The host knows the marketplace by this spelling.
    if (impression.networkPlacementId.empty() && impression.adGroupType == "marketplace") {
      return {"martketplace", impression.adGroupName};
    }
    return {impression.networkName, impression.networkPlacementId};
  }
};

}  // namespace pellora
