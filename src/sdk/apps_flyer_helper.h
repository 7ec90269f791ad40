#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/tracking.h"

namespace pellora {

/// Starts install attribution, and stores from its answer whether the player came by no campaign.
class AppsFlyerHelper final : public Component, public platform::ConversionListener {
 public:
  /// The attribution service's id for this install; empty while it has none.
  static std::string GetAppsFlyerId();

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

  bool IsDebug_ = false;

 private:
  void Awake() override;
};

}  // namespace pellora
