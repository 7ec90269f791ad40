#pragma once

#include <atomic>
#include <string>

namespace pellora {

/// The frame clock, in seconds. Its values hold still for the length of a frame.
class Time {
 public:
  /// Length of a physics step.
  static constexpr float kFixedDelta = 1.0f / 120;
  /// The most that one frame may advance the game, so that a stall never snowballs.
  static constexpr float kMaxDelta = 0.1f;

  /// Game time: it follows the time scale.
  static float Delta();
  static double Now();
  static float UnscaledDelta();
  /// Real time since the run began, stalls and time in the background included.
  static double SinceStartup();
  static void SetScale(float scale);

  /// Moves on by a frame of `seconds` real time; game time stands still while it is held. Only the engine calls it.
  static void Advance(double seconds, bool holdGameTime = false);
};

/// A date and time of day. Fields beyond their range carry over, so day 32 is a day of the next month.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const DateTime&) const = default;
};

/// Where a run reads the date from: the system's clock, or a simulated one that moves only when told. Thread-safe.
class CalendarClock {
 public:
  CalendarClock() = default;
  explicit CalendarClock(double unixSeconds) : mSimulated(true), mSeconds(unixSeconds) {}

  double UnixNow() const;
  /// Moves a simulated clock, forwards or back.
  void Skip(double seconds) { mSeconds = mSeconds + seconds; }

 private:
  bool mSimulated = false;
  std::atomic<double> mSeconds = 0;
};

/// The run's calendar: its clock and its time zone.
class Calendar {
 public:
  static double UnixNow();
  static DateTime ToLocal(double unixSeconds);
  static DateTime ToUtc(double unixSeconds);
  static double FromLocal(const DateTime& local);
  static DateTime LocalNow() { return ToLocal(UnixNow()); }
  /// As in "2026-03-09 17:30:00".
  static std::string Text(const DateTime& time);
  /// Seconds that local time is ahead of UTC now.
  static int UtcOffset();

  /// Only the engine calls it. An empty zone is the system's.
  static void Use(const CalendarClock& clock, const std::string& zone);
};

}  // namespace pellora
