#pragma once

#include <string>

#include "engine/core/event.h"

namespace pellora::platform {

/// The service that shows other companies' offers. Placements go by their names. It is called on the main thread and
/// raises its events there, never from within a call.
class Offerwall {
 public:
  enum class PlacementEvent {
    RequestSuccess,
    RequestFailure,
    ContentReady,
    ContentShow,
    ContentDismiss,
    Click,
    VideoStart,
    VideoComplete,
    VideoError,
    RewardRequest,
    PurchaseRequest,
  };

  virtual ~Offerwall() = default;
  virtual void SetDebugEnabled(bool enabled) = 0;
  virtual void Connect(const std::string& sdkKey) = 0;
  /// With the service's own configuration.
  virtual void Connect() = 0;
  virtual bool IsConnected() const = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void CreatePlacement(const std::string& placement) = 0;
  virtual void RequestContent(const std::string& placement) = 0;
  virtual bool IsContentReady(const std::string& placement) const = 0;
  virtual void ShowContent(const std::string& placement) = 0;

  Event<> connectSuccess, connectFailure;
  /// Carries the currency's name and the amount.
  Event<const std::string&, int> earnedCurrency;
  Event<const std::string&, PlacementEvent> placementEvent;
};

}  // namespace pellora::platform
