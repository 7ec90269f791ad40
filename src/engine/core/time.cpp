/*
 * Keeps the run's frame clock and converts calendar times. Advance moves the frame clock, and the
 * Time getters return what it last stored, so they agree within a frame. Calendar takes the
 * present from the clock given to Use, and its local conversions follow the process's TZ variable,
 * which Use also sets.
 */
#include "engine/core/time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/core/run_local.h"

namespace pellora {
namespace {

struct FrameClock {
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double sinceStartup = 0;
};

RunLocal<FrameClock> gFrame;
// Null until Use is called. The clock is not copied, so it must outlive its use here.
RunLocal<const CalendarClock*> gCalendar;

/// Keeps a damaged or hostile time within the years 1 to 9999, which every conversion can handle.
std::time_t WholeSeconds(double unixSeconds) {
  // Both bounds lie a day inside those years, which leaves room for the zone's offset.
  constexpr double kFirst = -62135510400.0;
  constexpr double kLast = 253402214399.0;
  // NaN is caught first, because clamp would let it through to the cast. Rounding down turns -0.5
  // into -1, not 0.
  return std::isnan(unixSeconds) ? 0 : static_cast<std::time_t>(std::floor(std::clamp(unixSeconds, kFirst, kLast)));
}

std::tm LocalFields(double unixSeconds) {
  const std::time_t seconds = WholeSeconds(unixSeconds);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return fields;
}

DateTime FromFields(const std::tm& t) {
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// Returns a copy, since a later setenv may invalidate the string from getenv.
std::optional<std::string> ZoneOfProcess() {
  const char* zone = std::getenv("TZ");
  return zone ? std::optional<std::string>(zone) : std::nullopt;
}

}  // namespace

float Time::Delta() { return gFrame->delta; }
double Time::Now() { return gFrame->now; }
float Time::UnscaledDelta() { return gFrame->unscaledDelta; }
double Time::SinceStartup() { return gFrame->sinceStartup; }
void Time::SetScale(float scale) { gFrame->scale = scale; }

void Time::Advance(double seconds, bool holdGameTime) {
  FrameClock& frame = *gFrame;
  const double clamped = std::clamp<double>(seconds, 0, kMaxDelta);
  const double scale = holdGameTime ? 0 : frame.scale;
  // Takes the whole step, while the other values take the clamped one, so game time falls behind
  // after a long stall. A negative step counts as 0 in both.
  frame.sinceStartup += std::max(seconds, 0.0);
  frame.now += clamped * scale;
  frame.unscaledDelta = static_cast<float>(clamped);
  frame.delta = static_cast<float>(clamped * scale);
}

double CalendarClock::UnixNow() const {
  if (mSimulated) return mSeconds;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double Calendar::UnixNow() { return *gCalendar ? (*gCalendar)->UnixNow() : CalendarClock().UnixNow(); }

DateTime Calendar::ToLocal(double unixSeconds) { return FromFields(LocalFields(unixSeconds)); }

DateTime Calendar::ToUtc(double unixSeconds) {
  const std::time_t seconds = WholeSeconds(unixSeconds);
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return FromFields(fields);
}

double Calendar::FromLocal(const DateTime& local) {
  std::tm fields{};
  fields.tm_year = local.year - 1900;
  fields.tm_mon = local.month - 1;
  fields.tm_mday = local.day;
  fields.tm_hour = local.hour;
  fields.tm_min = local.minute;
  fields.tm_sec = local.second;
  // Lets mktime work out whether daylight saving applies at that time.
  fields.tm_isdst = -1;
  return static_cast<double>(std::mktime(&fields));
}

std::string Calendar::Text(const DateTime& t) {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// The offset of this moment, daylight saving included, in seconds east of UTC.
int Calendar::UtcOffset() { return static_cast<int>(LocalFields(UnixNow()).tm_gmtoff); }

void Calendar::Use(const CalendarClock& clock, const std::string& zone) {
  *gCalendar = &clock;
  // The C library knows one zone per process, and one run exists at a time.
  static const std::optional<std::string> systemZone = ZoneOfProcess();
  // The system's zone was saved before the first change to TZ, so an empty zone can bring it back
  // in a later run. No value means that TZ was unset.
  const std::optional<std::string> wanted = zone.empty() ? systemZone : zone;
  if (wanted != ZoneOfProcess()) {
    if (wanted) {
      setenv("TZ", wanted->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
  }
  // localtime_r need not look at TZ itself, so the new zone has to be loaded here.
  tzset();
}

}  // namespace pellora
