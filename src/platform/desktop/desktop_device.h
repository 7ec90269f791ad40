#pragma once

#include <string>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/device.h"

namespace pellora::platform::desktop {

class DesktopJava;

/// Defines the Java class of the maker's device services on top of the run's device and browser.
void DefineDeviceClass(DesktopJava& java);

class DesktopDevice final : public Device {
 public:
  bool IsNetworkReachable() override;
  void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) override;
  std::string UniqueIdentifier() override { return KeptId("device_id"); }

  /// All the vibration that was asked for, in milliseconds.
  std::int64_t vibrated = 0;
};

class DesktopBrowser final : public Browser {
 public:
  explicit DesktopBrowser(Opener opener) : mOpener(std::move(opener)) {}

  bool OpenURL(const std::string& url) override;
  bool ComposeMail(const std::string& receiver, const std::string& subject, const std::string& body) override;

  /// Oldest first; a mail is a "mailto:" address.
  std::vector<std::string> opened;

 private:
  bool Open(const std::string& address);

  Opener mOpener;
};

/// Shows nothing: it keeps the schedule in the data folder's "notifications.txt", a reminder a line.
class DesktopNotifications final : public LocalNotifications {
 public:
  void Schedule(const LocalNotification& notification) override;
  void CancelAll() override;

  /// Those of this run.
  std::vector<LocalNotification> scheduled;
};

}  // namespace pellora::platform::desktop
