#pragma once

#include <memory>

#include "platform/device.h"
#include "platform/java_bridge.h"
#include "platform/mediation.h"
#include "platform/offerwall.h"
#include "platform/social_login.h"
#include "platform/tracking.h"

namespace pellora::platform {

/// The outside services of a run. They end with it.
struct Services {
  /// A run that was given none gets the desktop stand-ins, which then open nothing. First use is on the main thread.
  static Services& Current();
  /// Gives the run its services, before its first scene.
  static void Install(Services services);

  std::unique_ptr<JavaBridge> java;
  std::unique_ptr<Device> device;
  std::unique_ptr<Browser> browser;
  std::unique_ptr<LocalNotifications> notifications;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<AppEvents> appEvents;
  std::unique_ptr<Push> push;
  std::unique_ptr<Mediation> mediation;
  std::unique_ptr<Offerwall> offerwall;
  std::unique_ptr<SocialLogin> login;
};

}  // namespace pellora::platform
