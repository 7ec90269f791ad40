#pragma once

#include <string>

#include "foundation/singleton.h"

namespace pellora {

/// Grants what rewarded videos earn, and reports the milestones of a player's advert revenue.
class AdsManager final : public MonoSingleton<AdsManager> {
 public:
  static AdsManager* Singleton() { return Instance(); }

  /// Spends one video of the day's budget and grants the reward of a placement key. `rewarded` is not used.
  void OnRewardAdsClose(const std::string& getFreeLockKey, int rewarded);
  /// Notes the revenue so far.
  static void BeforePlayAd();
  /// During the player's first day, reports each revenue threshold that was crossed since `BeforePlayAd` or since it
  /// last reported. The sums it compares with are kept, so each threshold is reported once per install.
  static void AfterPlayAd();

 private:
  void OnAwake() override;
  static void AfterAdsCalled(const std::string& _Key);

  void OnInserAdsStart();
  void OnInserAdsClose();
  void OnRewardAdsStart(const std::string&, int) {}
  void OnAdsClick(int) {}
};

}  // namespace pellora
