#include "platform/desktop/desktop.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_java.h"
#include "platform/desktop/desktop_java_adverts.h"
#include "platform/desktop/desktop_login.h"
#include "platform/desktop/desktop_offerwall.h"
#include "platform/desktop/desktop_tracking.h"

namespace pellora::platform::desktop {
namespace {

constexpr std::size_t kUuidLength = 36;

/// Not from the run's random source: two installs must differ even when they are played with the same seed.
std::string NewUuid() {
  std::random_device source;
  // Keeps the top bits of a 32-bit draw: a count of 12 shifts by 20 and leaves at most fff, which
  // fills three hex digits.
  const auto bits = [&source](int count) { return source() >> (32 - count); };
  // The fixed 4 is the UUID's version and the fixed 8 its variant.
  return fmt::format("{:08x}-{:04x}-4{:03x}-8{:03x}-{:04x}{:08x}", bits(32), bits(16), bits(12), bits(12), bits(16),
                     bits(32));
}

std::string ReadOrMakeId(const std::filesystem::path& file) {
  std::string id;
  std::ifstream(file) >> id;
  if (id.size() == kUuidLength && id.find_first_not_of("0123456789abcdef-") == std::string::npos) return id;

  id = NewUuid();
  // A failed write is only logged: the id still serves this run, but the next one will make
  // another.
  if (!(std::ofstream(file) << id << std::endl)) log::Error("Could not keep an id in " + file.string());
  return id;
}

}  // namespace

void Install(Opener opener) {
  auto java = std::make_unique<DesktopJava>();
  // Made ahead of the set because the Java class keeps a reference to it. Moving the pointer below
  // leaves the object where it is.
  auto mediation = std::make_unique<DesktopMediation>();
  DefineDeviceClass(*java);
  DefineMediationClass(*java, *mediation);
  DefineKorvelClasses(*java);
  DefineNativeAdvertClass(*java);
  Services::Install({
      .java = std::move(java),
      .device = std::make_unique<DesktopDevice>(),
      .browser = std::make_unique<DesktopBrowser>(std::move(opener)),
      .notifications = std::make_unique<DesktopNotifications>(),
      .attribution = std::make_unique<DesktopAttribution>(),
      .analytics = std::make_unique<DesktopAnalytics>(),
      .appEvents = std::make_unique<DesktopAppEvents>(),
      .push = std::make_unique<DesktopPush>(),
      .mediation = std::move(mediation),
      .offerwall = std::make_unique<DesktopOfferwall>(),
      .login = std::make_unique<DesktopLogin>(),
  });
}

Timer Later(Action answer, float seconds) {
  static RunLocal<Ref<Component>> host;
  if (!*host) {
    Node& object = Scene::Create("__Stand_Ins__");
    // Without this, a change of scene would take the waiting answers with it.
    object.KeepAcrossScenes();
    *host = object.Add<Component>();
  }
  return (*host)->After(seconds, std::move(answer));
}

std::string KeptId(const std::string& name) {
  static RunLocal<std::map<std::string, std::string>> ids;
  std::string& id = (*ids)[name];
  if (id.empty()) id = ReadOrMakeId(Application::DataFolder() / name);
  return id;
}

}  // namespace pellora::platform::desktop
