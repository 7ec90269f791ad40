#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace pellora {

/// Keeps a stereo mix below full scale. It delays the sound by a millisecond or so, which lets it turn down smoothly
/// ahead of a peak, and leaves a quiet mix as it is.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  /// Left and right samples alternate.
  void Process(std::span<float> samples) {
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
      const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
      if (peak >= mPeak) {
        mPeak = peak;
        mHold = kHoldFrames;
      } else if (mHold > 0) {
        --mHold;
      } else {
        mPeak = std::max(mPeak * kRelease, kCeiling);
      }
      mGain += (kCeiling / mPeak - mGain) * kAttack;

      for (size_t side = 0; side < 2; ++side) {
        std::swap(samples[i + side], mDelayed[mNext][side]);
        samples[i + side] = std::clamp(samples[i + side] * mGain, -1.0f, 1.0f);
      }
      mNext = (mNext + 1) % mDelayed.size();
    }
  }

 private:
  static constexpr size_t kDelayFrames = 64;
  /// The share of the way to its goal that the gain moves in a frame: all but 0.1% of it within the delay.
  static constexpr float kAttack = 0.11f;
  /// Longer than a wave of the lowest note, so that the gain does not follow the wave itself.
  static constexpr int kHoldFrames = 1024;
  /// What is left of a peak after each further frame: half in about 80 ms.
  static constexpr float kRelease = 0.9998f;

  std::array<std::array<float, 2>, kDelayFrames> mDelayed{};
  size_t mNext = 0;
  float mPeak = kCeiling;
  int mHold = 0;
  float mGain = 1;
};

}  // namespace pellora
