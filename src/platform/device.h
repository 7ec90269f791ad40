#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace pellora::platform {

struct AdvertisingId {
  std::string id;
  bool trackingEnabled = false;
  /// Empty on success.
  std::string error;
};

/// What the device itself tells and does.
class Device {
 public:
  virtual ~Device() = default;
  virtual bool IsNetworkReachable() = 0;
  /// Answers in a later frame.
  virtual void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) = 0;
  virtual std::string UniqueIdentifier() = 0;
};

/// Leaves the game for the system's browser or mail program. Each returns whether that opened.
class Browser {
 public:
  virtual ~Browser() = default;
  /// Only http and https addresses open, so one that came from a host may be passed as it is.
  virtual bool OpenURL(const std::string& url) = 0;
  virtual bool ComposeMail(const std::string& receiver, const std::string& subject, const std::string& body) = 0;
};

struct LocalNotification {
  enum class Icon { Bell, Clock, Event, Heart, Message, Star };

  /// Seconds from now.
  double delay = 0;
  std::string title;
  std::string message;
  /// The large icon is the application's.
  Icon smallIcon = Icon::Bell;
  Color smallIconColor;
};

/// Reminders that the device shows while the game is away.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace pellora::platform
