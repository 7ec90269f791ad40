/*
 * Reads the clocks, reduces samples to figures, and asks Linux for the memory of the process.
 */
#include "bench/measure.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>

namespace pellora::bench {
namespace {

// The field includes its colon. A line with 204800 kB gives 200, as stod skips the blanks and
// stops at the unit.
double StatusMegabytes(const std::string& field) {
  constexpr double kKilobytesPerMegabyte = 1024;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / kKilobytesPerMegabyte;
  }
  throw std::runtime_error("the system does not tell how much memory is in use");
}

}  // namespace

double Stopwatch::Now() const {
  timespec time{};
  clock_gettime(mClock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Samples::Mean() const {
  return mValues.empty() ? 0 : std::reduce(mValues.begin(), mValues.end()) / static_cast<double>(mValues.size());
}

// The place is rounded down, with no interpolation: 0.99 of 240 samples is place 236 of 0 to 239.
// It works on a copy, because nth_element reorders.
double Samples::Quantile(double share) const {
  if (mValues.empty()) return 0;
  std::vector<double> values = mValues;
  const auto place = values.begin() + static_cast<ptrdiff_t>(share * static_cast<double>(values.size() - 1));
  std::ranges::nth_element(values, place);
  return *place;
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace pellora::bench
