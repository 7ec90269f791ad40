#include "platform/desktop/desktop_tracking.h"

#include <fmt/format.h>

#include "engine/core/workers.h"
#include "platform/config.h"
#include "platform/desktop/desktop.h"

namespace pellora::platform::desktop {
namespace {

const Config::StandIns& Local() { return Config::Current().local; }

}  // namespace

void DesktopAttribution::Init(const std::string& key, const Object& owner, ConversionListener& listener) {
  devKey = key;
  mReport = owner.Guarded([&listener] {
    if (!Local().attribution) return listener.onConversionDataFail("The attribution service did not answer");
    const char* status = Local().organic ? "Organic" : "Non-organic";
    listener.onConversionDataSuccess(fmt::format(R"({{"af_status":"{}"}})", status));
  });
}

void DesktopAttribution::Start() {
  if (Local().attribution) mDeviceId = KeptId("attribution_id");
  Later(mReport);
}

void DesktopAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
  const auto status = Local().analytics ? DependencyStatus::Available : DependencyStatus::Unavailable;
  Workers::Post([status, answer = std::move(answer)] { answer(status); });
}

void DesktopAppEvents::Log(const std::string& name, const Parameters& parameters) {
  if (Local().appEvents) events.emplace_back(name, parameters);
}

void DesktopPush::Start(Setup given) {
  setup = std::move(given);
  const Permission permission = Local().push ? Permission::Authorized : Permission::Denied;
  Later([permission, tell = setup.onPermissionChanged] {
    if (tell) tell(Permission::NotDetermined, permission);
  });
}

void DesktopPush::SetSubscription(bool subscribed) {
  if (!Local().push || subscribed == subscription.subscribed) return;
  const Subscription from = std::exchange(subscription, {"sample-user", subscribed});
  Later([from, to = subscription, tell = setup.onSubscriptionChanged] {
    if (tell) tell(from, to);
  });
}

}  // namespace pellora::platform::desktop
