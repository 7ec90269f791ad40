/*
 * Rebuilds the local notifications at every focus change. Both directions cancel everything first,
 * so repeated losses of focus don't pile up duplicates; only losing focus then schedules the week
 * again, counted from that moment.
 */
#include "sdk/notifications.h"

#include "engine/core/time.h"
#include "foundation/logger.h"
#include "platform/services.h"

namespace pellora {
namespace {

struct DailyReminder {
  const char* title;
  const char* message;
  /// Local time; hour 24 is the midnight that ends the day.
  int hour, minute;
};

constexpr DailyReminder kDailyReminders[] = {
    {"Morning Pusher", "Your Pellora is ready. How lucky would you be today?", 9, 30},
    {"Take a rest", "Pellora offers a free coffee chance. Have a try!", 17, 30},
    {"Excellent Pusher", "Tough day? You may find some surprises in Pellora!", 24, 0},
};
constexpr int kDays = 7;
constexpr double kSecondsPerDay = 86400;
constexpr Color kIconColor{0, 0.6f, 1, 1};

void Schedule(double delay, const char* title, const char* message) {
  platform::Services::Current().notifications->Schedule(
      {delay, title, message, platform::LocalNotification::Icon::Message, kIconColor});
}

void ScheduleWeek() {
  const double now = Calendar::UnixNow();
  const DateTime today = Calendar::ToLocal(now);
  for (int day = 0; day < kDays; ++day) {
    for (const DailyReminder& reminder : kDailyReminders) {
      // Near the end of a month the day runs past its length, such as 30 + 3, and hour 24 past the
      // day; `FromLocal` is relied on to carry both.
      const double due =
          Calendar::FromLocal({today.year, today.month, today.day + day, reminder.hour, reminder.minute});
      // Times already past today are dropped: leaving at 18:00 skips 9:30 and 17:30, so 19 of the
      // 21 reminders remain.
      if (due > now) Schedule(due - now, reminder.title, reminder.message);
    }
  }
  // Falls on a whole second one day on: with `now` at 1000.25 the delay is 86399.75.
  Schedule(std::floor(now) + kSecondsPerDay - now, "Click for free $1",
           "Someone just collected all 36 fruits and won $10000. $1 free lucky money for you as our celebration.");
}

}  // namespace

void Notifications::OnApplicationFocus(bool focused) {
  Logger::Log(focused ? "清除本地通知" : "注册本地通知");
  platform::Services::Current().notifications->CancelAll();
  if (!focused) ScheduleWeek();
}

}  // namespace pellora
