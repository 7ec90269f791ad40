#pragma once

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "platform/tracking.h"

namespace pellora::platform::desktop {

class DesktopAttribution final : public Attribution {
 public:
  void SetDebug(bool on) override { debug = on; }
  void SetCustomerUserId(const std::string& id) override { customerUserId = id; }
  void Init(const std::string& key, const Object& owner, ConversionListener& listener) override;
  void Start() override;
  void SendEvent(const std::string& name, const Values& values) override { events.emplace_back(name, values); }
  std::string DeviceId() override { return mDeviceId; }

  bool debug = false;
  std::string customerUserId;
  std::string devKey;
  std::vector<std::pair<std::string, Values>> events;

 private:
  /// Tells the listener how the install came about.
  Action mReport;
  std::string mDeviceId;
};

class DesktopAnalytics final : public Analytics {
 public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;
  void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
  void LogEvent(const std::string& name) override { events.push_back(name); }

  std::atomic<bool> collecting = false;
  std::vector<std::string> events;
};

class DesktopAppEvents final : public AppEvents {
 public:
  void Log(const std::string& name, const Parameters& parameters) override;

  std::vector<std::pair<std::string, Parameters>> events;
};

/// Grants or denies the permission and the subscription. No message ever arrives.
class DesktopPush final : public Push {
 public:
  void Start(Setup given) override;
  void SetSubscription(bool subscribed) override;

  Setup setup;
  Subscription subscription;
};

}  // namespace pellora::platform::desktop
