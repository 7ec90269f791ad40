#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "platform/services.h"

/// Stand-ins for the outside services. They contact nobody, keep what they were asked for where tests can see it, and
/// fail as Config::local tells them to.
namespace pellora::platform::desktop {

/// Seconds that a stand-in takes to fetch an advert or a page.
constexpr float kLoadTime = 0.5f;

/// Shows an address to the player, and returns whether it could.
using Opener = std::function<bool(const std::string& address)>;

/// Gives the run the whole set. With no opener, pages and mails are only recorded.
void Install(Opener opener = {});

/// The stand-in behind one of the run's services, as in `StandIn<DesktopBrowser>(&Services::browser)`.
template <class T, class Service>
T& StandIn(std::unique_ptr<Service> Services::*service) {
  return dynamic_cast<T&>(*(Services::Current().*service));
}

/// Runs a stand-in's answer on the main thread, in a later frame, whatever becomes of the scene. Main thread only.
Timer Later(Action answer, float seconds = 0);

/// A random UUID that is made on first use and kept under that name in the data folder. Main thread only.
std::string KeptId(const std::string& name);

}  // namespace pellora::platform::desktop
