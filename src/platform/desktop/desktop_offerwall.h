#pragma once

#include <set>
#include <string>

#include "platform/desktop/stand_in_screen.h"
#include "platform/offerwall.h"

namespace pellora::platform::desktop {

struct Offer {
  /// "chips" or "energy", and how many.
  std::string type;
  int value;
  /// The dollars that the offer earns the publisher.
  double worth;
};

/// The page of sample offers.
class OfferwallScreen final : public StandInScreen {
 public:
  Event<const Offer&> finished;
};

class DesktopOfferwall final : public Offerwall, private Object {
 public:
  void SetDebugEnabled(bool) override {}
  void Connect(const std::string&) override { Connect(); }
  void Connect() override;
  bool IsConnected() const override { return mConnected; }
  void SetUserId(const std::string& id) override { mUserId = id; }
  void CreatePlacement(const std::string& placement) override { mPlacements.insert(placement); }
  void RequestContent(const std::string& placement) override;
  bool IsContentReady(const std::string& placement) const override { return mReady.contains(placement); }
  void ShowContent(const std::string& placement) override;

  /// Tells the record host of a finished offer, as the service's own servers would.
  std::function<void(const std::string& userId, const Offer& offer)> reportToHost;

 private:
  bool mConnected = false;
  std::string mUserId;
  std::set<std::string> mPlacements, mReady;
};

}  // namespace pellora::platform::desktop
