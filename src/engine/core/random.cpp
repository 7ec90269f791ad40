/*
 * Turns a 64-bit state into integers, floats and rotations. Random forwards to one source per run,
 * which has the default seed until Seed replaces it.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/core/run_local.h"

namespace pellora {
namespace {

RunLocal<RandomSource> gSource;

}  // namespace

// SplitMix64. The standard distributions differ between libraries, and a seed must give the same game everywhere.
uint64_t RandomSource::Next() {
  uint64_t z = mState += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because the difference can exceed an int: the full range spans 4294967295.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) {
  constexpr int kBits = 24;
  // A float holds 24 bits exactly, and dividing by 16777215 lets the fraction reach both 0 and 1.
  const float fraction = static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
  return std::lerp(min, max, fraction);
}

int Random::Range(int min, int max) { return gSource->Range(min, max); }
float Random::Range(float min, float max) { return gSource->Range(min, max); }
void Random::Seed(uint64_t seed) { *gSource = RandomSource(seed); }

Quat Random::Rotation() {
  const float split = Value();
  const float first = Range(0.0f, 2 * kPi);
  const float second = Range(0.0f, 2 * kPi);
  // The squares of a and b add up to 1, so the quaternion has unit length.
  const float a = std::sqrt(1 - split);
  const float b = std::sqrt(split);
  return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

}  // namespace pellora
