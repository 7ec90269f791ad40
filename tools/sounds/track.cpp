/*
 * Builds mono sound as doubles at kRate and writes it out as 16-bit WAV. Oscillator and Filter
 * carry state from sample to sample, so each instance needs its calls in time order. Track's
 * editing methods work in place and return the track, so calls chain in the order they are heard.
 * Nothing limits the samples on the way, so Normalise belongs after the last mix and before
 * WriteWav.
 */
#include "track.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace pellora::sounds {
namespace {

double SmoothStep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

/// A feedback delay that loses its treble a little on each round, as a room does.
void AddEchoes(const std::vector<double>& in, std::size_t delay, double seconds, std::vector<double>& out) {
  // Sound going round the loop falls to a thousandth, or -60 dB, after `seconds`. With a delay of
  // 1051 and 1 second, each round keeps about 0.85.
  const double feedback = std::pow(0.001, static_cast<double>(delay) / kRate / seconds);
  std::vector<double> line(delay);
  double dulled = 0;
  for (std::size_t i = 0, at = 0; i < in.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
    out[i] += line[at];
    dulled = std::lerp(dulled, line[at], 0.7);
    line[at] = in[i] + dulled * feedback;
  }
}

/// An all-pass delay: it smears single echoes and leaves the spectrum as it is.
void Diffuse(std::vector<double>& samples, std::size_t delay) {
  constexpr double kFeedback = 0.6;
  std::vector<double> line(delay);
  for (std::size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
    const double stored = samples[i] + kFeedback * line[at];
    // The same coefficient, fed back with plus and forward with minus, keeps the gain at 1 for
    // every frequency.
    samples[i] = line[at] - kFeedback * stored;
    line[at] = stored;
  }
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

double Oscillator::Advance(double hertz) {
  mPhase += hertz / kRate;
  // One subtraction is enough as long as hertz stays below kRate.
  if (mPhase >= 1) mPhase -= 1;
  return mPhase;
}

double Oscillator::Saw(double hertz) {
  const double phase = Advance(hertz);
  const double step = hertz / kRate;
  double value = 2 * phase - 1;
  // Within one step of the jump a parabola bends both sides to meet at 0: phase 0 gives -1 + 1. At
  // 0 hertz neither branch runs, so nothing divides by zero.
  if (phase < step) value += std::pow(1 - phase / step, 2);
  if (phase > 1 - step) value -= std::pow(1 - (1 - phase) / step, 2);
  return value;
}

Filter& Filter::Tune(double hertz) {
  // The cap keeps the tangent clear of its pole at half the sample rate. Tuning leaves mBand and
  // mLow alone, so a sweep runs on without a break.
  mGain = std::tan(std::numbers::pi * std::min(hertz / kRate, 0.45));
  mScale = 1 / (1 + mGain * (mGain + mDamping));
  return *this;
}

Filter::Bands Filter::operator()(double in) {
  const double high = (in - (mDamping + mGain) * mBand - mLow) * mScale;
  const double band = mGain * high + mBand;
  const double low = mGain * band + mLow;
  // These are integrator states for the next sample, not the outputs returned below.
  mBand = band + mGain * high;
  mLow = low + mGain * band;
  return {low, band * mDamping, high};
}

Track& Track::Add(double at, const Track& other, double gain) {
  const std::size_t start = std::lround(at * kRate);
  const std::size_t end = std::min(mSamples.size(), start + other.mSamples.size());
  for (std::size_t i = start; i < end; ++i) mSamples[i] += gain * other.mSamples[i - start];
  return *this;
}

Track& Track::Reverb(double wet, double seconds) {
  // Delays in samples: primes, so that no two echoes keep falling together.
  constexpr std::size_t kEchoes[] = {1051, 1223, 1367, 1531, 1693, 1867};
  constexpr std::size_t kDiffusers[] = {479, 251, 107};
  Track room = *this;
  // The room keeps only the length of this track, so the tail is cut there. mSamples stays dry
  // until the final Add, so all echoes hear the same input.
  std::ranges::fill(room.mSamples, 0);
  for (const std::size_t delay : kEchoes) AddEchoes(mSamples, delay, seconds, room.mSamples);
  for (const std::size_t delay : kDiffusers) Diffuse(room.mSamples, delay);
  return Add(0, room.HighPass(250), wet / std::size(kEchoes));
}

Track& Track::HighPass(double hertz) {
  Filter filter(hertz);
  for (double& sample : mSamples) sample = filter(sample).high;
  return *this;
}

Track& Track::Fade(double in, double out) {
  // The time of the last sample, so that Gate reaches exactly 0 on it.
  const double end = static_cast<double>(mSamples.size() - 1) / kRate;
  for (std::size_t i = 0; i < mSamples.size(); ++i) mSamples[i] *= Gate(static_cast<double>(i) / kRate, in, end, out);
  return *this;
}

Track& Track::Normalise(double peakDb) {
  const auto [low, high] = std::ranges::minmax(mSamples);
  // Levels below full scale are negative: -6 gives a peak of about 0.5. The track needs a nonzero
  // sample, as its peak is the divisor.
  const double gain = std::pow(10, peakDb / 20) / std::max(-low, high);
  for (double& sample : mSamples) sample *= gain;
  return *this;
}

Track Track::LastPeriod(double seconds) const {
  Track period(seconds);
  std::vector<double>& samples = period.mSamples;
  std::copy(mSamples.end() - std::ssize(samples), mSamples.end(), samples.begin());
  // Loudness on both sides of a cut before sample i. For 0.5, 0.1, 0, 0.4 the sums are 0.6, 0.1
  // and 0.4, so the result is 0, 0.4, 0.5, 0.1. The old end and start meet inside it, which is
  // smooth only if the sound truly repeats.
  const auto step = [&](std::size_t i) { return std::abs(samples[i - 1]) + std::abs(samples[i]); };
  std::size_t quietest = 1;
  for (std::size_t i = 2; i < samples.size(); ++i) {
    if (step(i) < step(quietest)) quietest = i;
  }
  std::rotate(samples.begin(), samples.begin() + quietest, samples.end());
  return period;
}

void Track::WriteWav(const std::filesystem::path& path) const {
  constexpr int kSampleBytes = 2, kPcm = 1, kChannels = 1, kFormatBytes = 16, kHeaderBytes = 36;
  const std::uint32_t dataBytes = mSamples.size() * kSampleBytes;
  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, kHeaderBytes + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, kFormatBytes, 4);
  AppendLittleEndian(bytes, kPcm, 2);
  AppendLittleEndian(bytes, kChannels, 2);
  AppendLittleEndian(bytes, kRate, 4);
  AppendLittleEndian(bytes, kRate * kSampleBytes, 4);
  AppendLittleEndian(bytes, kSampleBytes, 2);
  AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  // Only the low two bytes are kept, so a sample beyond -1 to 1 would wrap round to the opposite
  // sign.
  for (const double sample : mSamples) AppendLittleEndian(bytes, std::lround(sample * INT16_MAX), kSampleBytes);

  std::ofstream file(path, std::ios::binary);
  // Flushing first brings out errors that buffering would otherwise hide until the file closes.
  if (!file.write(bytes.data(), std::ssize(bytes)).flush()) throw std::runtime_error("Cannot write " + path.string());
}

// Zero outside 0 to `end`. If attack and release overlap, the product peaks below 1.
double Gate(double time, double attack, double end, double release) {
  return SmoothStep(time / attack) * SmoothStep((end - time) / release);
}

double Strike(double time, double decay) { return SmoothStep(time / 0.001) * std::exp(-time / decay); }

}  // namespace pellora::sounds
