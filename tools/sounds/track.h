#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <vector>

namespace pellora::sounds {

/// Samples a second.
constexpr int kRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

/// A random source that gives the same numbers with every standard library.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : mState(seed * 2654435761u + 1) {}

  /// White noise, -1 to 1.
  double Next() {
    mState = mState * 1664525u + 1013904223u;
    return mState / 2147483648.0 - 1;
  }
  double Between(double low, double high) { return std::lerp(low, high, (Next() + 1) / 2); }

 private:
  std::uint32_t mState;
};

/// An oscillator whose frequency, in hertz, may change with every sample.
class Oscillator {
 public:
  explicit Oscillator(double phase = 0) : mPhase(phase) {}

  double Sine(double hertz) { return std::sin(kTurn * Advance(hertz)); }
  /// A sawtooth whose jump is smoothed, so that it does not alias.
  double Saw(double hertz);

 private:
  double Advance(double hertz);

  double mPhase;
};

/// A two-pole state-variable filter. It stays stable while it is being retuned.
class Filter {
 public:
  struct Bands {
    double low, band, high;
  };

  explicit Filter(double hertz, double q = 0.707) : mDamping(1 / q) { Tune(hertz); }

  Filter& Tune(double hertz);
  Bands operator()(double in);

 private:
  double mDamping;
  double mGain = 0;
  double mScale = 0;
  double mBand = 0;
  double mLow = 0;
};

/// Mono sound. Times are in seconds.
class Track {
 public:
  explicit Track(double seconds) : mSamples(std::lround(seconds * kRate)) {}
  /// Samples `wave(time)`, which is called once for each sample, in order.
  Track(double seconds, auto wave) : Track(seconds) {
    for (std::size_t i = 0; i < mSamples.size(); ++i) mSamples[i] = wave(static_cast<double>(i) / kRate);
  }

  /// Mixes another track in; what runs past this one's end is dropped.
  Track& Add(double at, const Track& other, double gain = 1);
  /// Adds the echoes of a room whose sound dies away in the given time.
  Track& Reverb(double wet, double seconds);
  /// Takes away what lies below a frequency.
  Track& HighPass(double hertz);
  /// Ramps both ends to silence.
  Track& Fade(double in, double out);
  /// Scales the loudest sample to a level in decibels below full scale.
  Track& Normalise(double peakDb);
  /// The last `seconds` of a sound that repeats with that period, turned so that it starts and ends in silence.
  Track LastPeriod(double seconds) const;

  /// Writes 16-bit PCM; throws when it cannot.
  void WriteWav(const std::filesystem::path& path) const;

 private:
  std::vector<double> mSamples;
};

/// An envelope that rises in `attack` seconds, holds, and falls in the `release` seconds before `end`.
double Gate(double time, double attack, double end, double release);
/// An envelope that rises at once, without a click, and falls by a factor of e every `decay` seconds.
double Strike(double time, double decay);

}  // namespace pellora::sounds
