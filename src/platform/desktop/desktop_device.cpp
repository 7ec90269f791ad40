/*
 * Plays the device, the browser and the reminders on a desktop, and offers some of them to the
 * game as a Java class too. The Java methods look up the run's services when they are called, so
 * the class can be defined before the services are installed. Web pages and mails both end in
 * DesktopBrowser::Open, which alone decides whether an address was shown and records it. Reminders
 * are kept twice, in memory for this run and in a file.
 */
#include "platform/desktop/desktop_device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "platform/config.h"
#include "platform/desktop/desktop_java.h"
#include "platform/percent_encoding.h"

namespace pellora::platform::desktop {
namespace {

std::string SystemDescription() {
  utsname system{};
  // The zeroed struct leaves empty names if this call fails.
  uname(&system);
  return fmt::format("{} {}", system.sysname, system.machine);
}

/// As in "GMT+01:00".
std::string TimeZoneText() {
  const int minutes = Calendar::UtcOffset() / 60;
  // The sign is written apart because the division can lose it: an offset of -1800 seconds is -30
  // minutes, whose hours are 0, and still gives "GMT-00:30".
  return fmt::format("GMT{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

// The first argument of these three is the activity.

JavaValue Vibrate(const JavaArgs& args) {
  StandIn<DesktopDevice>(&Services::device).vibrated += JavaCast<std::int64_t>(args.at(1));
  return {};
}

/// No store lists the desktop game, so a page on the web host takes its place.
JavaValue OpenRatePage(const JavaArgs&) {
  Services::Current().browser->OpenURL(Config::Current().webHost + "/store/rate.html");
  return {};
}

JavaValue SendMail(const JavaArgs& args) {
  // Indexes 1 to 3 are the receiver, the subject and the body.
  const auto text = [&args](std::size_t index) { return JavaCast<std::string>(args.at(index)); };
  Services::Current().browser->ComposeMail(text(1), text(2), text(3));
  return {};
}

std::filesystem::path ScheduleFile() { return Application::DataFolder() / "notifications.txt"; }

}  // namespace

void DefineDeviceClass(DesktopJava& java) {
  const JavaProxy::Methods methods = {
      {"getUUID", [](const JavaArgs&) { return Services::Current().device->UniqueIdentifier(); }},
      {"getDeviceInfo", [](const JavaArgs&) { return SystemDescription(); }},
      {"getTimezone", [](const JavaArgs&) { return TimeZoneText(); }},
      {"vibrator", Vibrate},
      {"openRatePage", OpenRatePage},
      {"sendMail", SendMail},
  };
  java.Define("com.dezuzedez.base.Base", methods);
}

bool DesktopDevice::IsNetworkReachable() { return Config::Current().local.networkReachable; }

void DesktopDevice::RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) {
  // The outcome is settled by the switch as it stands now; only its delivery waits, so the caller
  // has returned before its answer runs.
  const AdvertisingId result = Config::Current().local.advertisingId
                                   ? AdvertisingId{.id = KeptId("advertising_id"), .trackingEnabled = true}
                                   : AdvertisingId{.error = "The device has no advertising id"};
  Later([result, answer = std::move(answer)] { answer(result); });
}

bool DesktopBrowser::OpenURL(const std::string& url) {
  const std::string lower = LowerCase(url);
  if (lower.starts_with("http://") || lower.starts_with("https://")) {
    return Open(PercentEncoded(url, "-._~:/?#[]@!$&()*+,;=%"));
  }
  log::Error("Refused to open an address that is not http or https");
  return false;
}

bool DesktopBrowser::ComposeMail(const std::string& receiver, const std::string& subject, const std::string& body) {
  // The subject and body are encoded without exceptions, so that an "&" in a subject does not
  // start another field of the mail.
  return Open(fmt::format("mailto:{}?subject={}&body={}", PercentEncoded(receiver, "-._~@+"), PercentEncoded(subject),
                          PercentEncoded(body)));
}

bool DesktopBrowser::Open(const std::string& address) {
  // With the switch off the opener is not even called. With no opener, the address counts as
  // shown.
  const bool shown = Config::Current().local.browser && (!mOpener || mOpener(address));
  if (shown) opened.push_back(address);
  // What follows the "?" is the player's own business.
  log::Info((shown ? "Opened " : "Could not open ") + address.substr(0, address.find('?')));
  return shown;
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
  if (!Config::Current().local.notifications) return;
  scheduled.push_back(notification);
  // Rounded to the nearest whole second, since the delay may carry a fraction.
  const DateTime due = Calendar::ToLocal(std::round(Calendar::UnixNow() + notification.delay));
  // Appending keeps the lines of earlier runs, so the file can list more than the vector does.
  std::ofstream(ScheduleFile(), std::ios::app)
      << fmt::format("{}\t{}\t{}\n", Calendar::Text(due), notification.title, notification.message);
}

void DesktopNotifications::CancelAll() {
  scheduled.clear();
  std::error_code ignored;
  // Drops the reminders of earlier runs as well. A file that does not exist is no error.
  std::filesystem::remove(ScheduleFile(), ignored);
}

}  // namespace pellora::platform::desktop
