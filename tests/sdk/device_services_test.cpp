#include <thread>

#include "platform/config.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_java.h"
#include "sdk/android_jo.h"
#include "sdk/kv_base.h"
#include "sdk/notifications.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace pellora {
namespace {

using namespace platform;
using namespace platform::desktop;
using testing::ElementsAre;
using testing::HasSubstr;
using DeviceServicesTest = EngineTest;

TEST_F(DeviceServicesTest, TheDeviceIdBelongsToTheDataFolder) {
  const std::string id = KVBase::GetUUID();
  EXPECT_EQ(id.size(), 36);
  // A POSIX zone string counts the hours west of Greenwich as positive, so NST3:30 is reported as
  // GMT-03:30.
  settings.timeZone = "NST3:30";
  Relaunch();
  EXPECT_EQ(KVBase::GetUUID(), id);
  EXPECT_EQ(KVBase::GetTimezone(), "GMT-03:30");

  const TempFolder other;
  settings.dataFolder = other.Path();
  Relaunch();
  EXPECT_NE(KVBase::GetUUID(), id);
}

TEST_F(DeviceServicesTest, TheAdvertisingIdArrivesLaterOrFails) {
  std::vector<std::pair<bool, std::size_t>> answers;
  const auto note = [&answers](bool succeeded, const std::string& id) { answers.emplace_back(succeeded, id.size()); };
  KVBase::RequestAdvertisingIdentifierAsync(note);
  // The flag counts when the request is made, not when it is answered: the first request still
  // gets its 36-character id although the flag is off by the time the answer comes.
  Config::Current().local.advertisingId = false;
  KVBase::RequestAdvertisingIdentifierAsync(note);
  EXPECT_TRUE(answers.empty());
  Scene::Register("Next", [](Node&) {});
  Scene::Load("Next");
  Frames(2);
  EXPECT_THAT(answers, ElementsAre(std::pair(true, 36), std::pair(false, 0)));
}

TEST_F(DeviceServicesTest, TheBridgeFindsByNameAndHasAThreadOfItsOwn) {
  DesktopJava& java = StandIn<DesktopJava>(&Services::java);
  java.Define("a.Echo", {{"echo", [](const JavaArgs& args) { return args.at(0); }}});
  const KvSdk::AndroidJO echo("a.Echo");
  EXPECT_EQ(echo.CallStatic<std::string>("echo", {"text"}), "text");
  // A null passes as a null reference, whereas the number 1 is not converted to bool and throws.
  EXPECT_EQ(echo.CallStatic<JavaRef>("echo", {JavaValue()}), nullptr);
  EXPECT_THROW(echo.CallStatic<bool>("echo", {1}), JavaError);
  EXPECT_THROW(echo.CallStatic("other"), JavaError);
  EXPECT_THROW(KvSdk::AndroidJO("a.Other"), JavaError);

  KVBase::Vibrator(20);
  EXPECT_EQ(StandIn<DesktopDevice>(&Services::device).vibrated, 20);
  Config::Current().local.missingJavaClass = "com.dezuzedez.base.Base";
  EXPECT_THROW(KVBase::Vibrator(20), JavaError);

  // Starting from this thread's own id makes the last check fail if the task has not run at all.
  std::thread::id ranOn = std::this_thread::get_id();
  java.RunOnUiThread([&ranOn] { ranOn = std::this_thread::get_id(); });
  Frames(1);
  EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST_F(DeviceServicesTest, OnlyWebPagesAndOurOwnMailsOpen) {
  std::vector<std::string> shown;
  Install([&shown](const std::string& address) {
    shown.push_back(address);
    return true;
  });
  Browser& browser = *Services::Current().browser;
  for (const char* url : {"file:///etc/passwd", "--help", "javascript:1", "mailto:a@b.c?attach=x", " http://a", ""}) {
    EXPECT_FALSE(browser.OpenURL(url)) << url;
  }
  EXPECT_TRUE(browser.OpenURL("https://a.example/p?x=1&y=`b c`\n"));
  // Subject and body are escaped down to `&` and `=`, so that `A&bcc=x` stays one subject and
  // cannot add a field. OpenURL, by contrast, leaves the `?`, `&` and `=` of a web address alone,
  // because they divide its query.
  KVBase::SendMail("help@a.example", "A&bcc=x", "ID: 7\né");
  Config::Current().local.browser = false;
  EXPECT_FALSE(browser.OpenURL("http://a.example"));
  EXPECT_THAT(shown, ElementsAre("https://a.example/p?x=1&y=%60b%20c%60%0A",
                                 "mailto:help@a.example?subject=A%26bcc%3Dx&body=ID%3A%207%0A%C3%A9"));
  EXPECT_THAT(Log(), testing::Not(HasSubstr("body=")));
}

TEST_F(DeviceServicesTest, RemindersFollowTheLocalClockWhileTheGameIsAway) {
  // The clocks go forward on 29 March.
  settings.timeZone = "CET-1CEST,M3.5.0,M10.5.0/3";
  Relaunch();
  Scene::Create("Reminders").Add<Notifications>();
  const auto& scheduled = StandIn<DesktopNotifications>(&Services::notifications).scheduled;
  // Taking the focus back first withdraws the reminders of the previous call; losing it at the new
  // time then schedules a fresh set.
  const auto leaveAt = [this](int hour, int minute, int second) {
    engine->SetFocus(true);
    clock.Skip(Calendar::FromLocal({2026, 3, 28, hour, minute, second}) - clock.UnixNow());
    engine->SetFocus(false);
  };
  leaveAt(9, 29, 59);
  EXPECT_EQ(scheduled.size(), 22);
  // A reminder due at the very second of leaving is left out: 22 at 09:29:59 become 21 at
  // 09:30:00.
  leaveAt(9, 30, 0);
  EXPECT_EQ(scheduled.size(), 21);
  leaveAt(18, 0, 0);
  ASSERT_EQ(scheduled.size(), 20);
  EXPECT_EQ(scheduled.front().delay, 6 * 3600);
  EXPECT_EQ(scheduled.back().delay, 24 * 3600);
  const std::string kept = ReadFile(folder.Path() / "notifications.txt");
  EXPECT_EQ(std::ranges::count(kept, '\n'), 20);
  EXPECT_THAT(kept, HasSubstr("2026-04-03 09:30:00\tMorning Pusher\t"));
  EXPECT_THAT(kept, HasSubstr("2026-04-04 00:00:00\tExcellent Pusher\t"));

  engine->SetFocus(true);
  EXPECT_TRUE(scheduled.empty());
  EXPECT_EQ(ReadFile(folder.Path() / "notifications.txt"), "");
}

}  // namespace
}  // namespace pellora
