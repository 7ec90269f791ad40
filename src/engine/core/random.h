#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace pellora {

/// A stream of draws that depends on its seed alone. Decorations keep their own, so that looks never change the game.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : mState(seed) {}

  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);

 private:
  uint64_t Next();

  uint64_t mState;
};

/// The run's random source. Main thread only.
class Random {
 public:
  static int Range(int min, int max);
  static float Range(float min, float max);
  static float Value() { return Range(0.0f, 1.0f); }
  static Quat Rotation();
  static void Seed(uint64_t seed);
};

}  // namespace pellora
