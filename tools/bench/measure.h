#pragma once

#include <ctime>
#include <vector>

namespace pellora::bench {

/// Counts milliseconds from when it is made.
class Stopwatch {
 public:
  /// Of the processor time of this thread, which other programs hardly disturb.
  static Stopwatch Cpu() { return Stopwatch(CLOCK_THREAD_CPUTIME_ID); }
  /// Of real time, for work that waits on the disk or on the renderer's threads.
  static Stopwatch Real() { return Stopwatch(CLOCK_MONOTONIC); }
  /// Of the processor time of all the threads of the process: the cost of work spread over threads, which holds
  /// steadier than real time on a busy machine.
  static Stopwatch Process() { return Stopwatch(CLOCK_PROCESS_CPUTIME_ID); }

  double Milliseconds() const { return Now() - mStart; }

 private:
  explicit Stopwatch(clockid_t clock) : mClock(clock), mStart(Now()) {}
  double Now() const;

  clockid_t mClock;
  double mStart;
};

/// Measurements of one quantity. With none, every figure is 0.
class Samples {
 public:
  void Add(double value) { mValues.push_back(value); }
  double Mean() const;
  /// The value that this share of the samples does not exceed.
  double Quantile(double share) const;
  double Median() const { return Quantile(0.5); }
  double Max() const { return Quantile(1); }

 private:
  std::vector<double> mValues;
};

/// The memory that the process holds now, and the most that it has held.
double ResidentMegabytes();
double PeakMegabytes();

}  // namespace pellora::bench
