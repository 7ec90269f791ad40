#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/object.h"

// The services that are told what players do, and the one that reaches them by push messages. Unless noted, they are
// called on the main thread and answer there, in a later frame.

namespace pellora::platform {

/// Receives JSON texts, or error messages.
class ConversionListener {
 public:
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

 protected:
  ~ConversionListener() = default;
};

/// Install attribution: which campaign, if any, brought the player.
class Attribution {
 public:
  using Values = std::map<std::string, std::string>;

  virtual ~Attribution() = default;
  virtual void SetDebug(bool debug) = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  /// The listener is called only while its owner lives.
  virtual void Init(const std::string& devKey, const Object& owner, ConversionListener& listener) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(const std::string& name, const Values& values) = 0;
  /// The service's own id for this install; empty while it has none.
  virtual std::string DeviceId() = 0;
};

class Analytics {
 public:
  enum class DependencyStatus { Available, Unavailable };

  virtual ~Analytics() = default;
  /// Answers on a worker thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
  /// Any thread.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name) = 0;
};

/// The app events of the Facebook service.
class AppEvents {
 public:
  using Parameters = std::map<std::string, std::variant<double, std::string>>;

  virtual ~AppEvents() = default;
  virtual void Log(const std::string& name, const Parameters& parameters) = 0;
};

class Push {
 public:
  enum class LogLevel { None, Verbose };
  enum class InFocusDisplay { None, Notification };
  enum class Permission { NotDetermined, Denied, Authorized };

  struct InAppClick {
    std::string clickName;
    std::string clickUrl;
    bool firstClick = false;
    bool closesMessage = false;
  };
  struct Subscription {
    std::string userId;
    bool subscribed = false;
  };
  struct Setup {
    std::string appId;
    LogLevel logLevel = LogLevel::None;
    LogLevel visualLogLevel = LogLevel::None;
    bool requiresPrivacyConsent = false;
    /// What becomes of a notification that arrives while the game is in front.
    InFocusDisplay inFocusDisplay = InFocusDisplay::None;
    Action onOpened;
    Action onReceived;
    std::function<void(const InAppClick&)> onInAppClick;
    std::function<void(const Subscription& from, const Subscription& to)> onSubscriptionChanged;
    std::function<void(Permission from, Permission to)> onPermissionChanged;
  };

  virtual ~Push() = default;
  virtual void Start(Setup setup) = 0;
  virtual void SetSubscription(bool subscribed) = 0;
};

}  // namespace pellora::platform
