/*
 * Does the same arithmetic on four independent sets of numbers at once, each in its own lane. Data
 * comes in through a Gather, which asks a callback for each lane's value, and goes back out
 * through Vector::Scatter. A Vector keeps the four x in one Float, then the four y and the four z,
 * so dot and cross products need no shuffling between lanes.
 */
#pragma once

#include <array>
#include <bit>
#include <cstring>

namespace pellora::lanes {

constexpr int kCount = 4;

/// Four numbers that one instruction works on.
using Float = float __attribute__((vector_size(kCount * sizeof(float))));

/// Of the numbers that `ofLane` gives.
template <class Source>
Float Gather(Source ofLane) {
  return Float{ofLane(0), ofLane(1), ofLane(2), ofLane(3)};
}

inline Float All(float value) { return Float{} + value; }
// Each lane chooses for itself: {1, 5, 2, 8} and {3, 4, 2, 9} give {1, 4, 2, 8}.
inline Float Min(Float a, Float b) { return a < b ? a : b; }
inline Float Max(Float a, Float b) { return a > b ? a : b; }
inline Float Abs(Float a) { return Max(a, -a); }

/// Swaps rows and columns.
inline std::array<Float, kCount> Transpose(Float a, Float b, Float c, Float d) {
  // Interleaves pairs, then joins them: abLow is a0 b0 a1 b1 and cdLow is c0 d0 c1 d1, so the
  // first result is a0 b0 c0 d0.
  const Float abLow = __builtin_shufflevector(a, b, 0, 4, 1, 5);
  const Float cdLow = __builtin_shufflevector(c, d, 0, 4, 1, 5);
  const Float abHigh = __builtin_shufflevector(a, b, 2, 6, 3, 7);
  const Float cdHigh = __builtin_shufflevector(c, d, 2, 6, 3, 7);
  return {__builtin_shufflevector(abLow, cdLow, 0, 1, 4, 5), __builtin_shufflevector(abLow, cdLow, 2, 3, 6, 7),
          __builtin_shufflevector(abHigh, cdHigh, 0, 1, 4, 5), __builtin_shufflevector(abHigh, cdHigh, 2, 3, 6, 7)};
}

/// Four vectors, one in each lane.
struct Vector {
  Float x;
  Float y;
  Float z;

  /// Of the Bullet vectors that `ofLane` gives.
  template <class Source>
  static Vector Gather(Source ofLane) {
    const auto load = [&](int lane) { return std::bit_cast<Float>(ofLane(lane).m_floats); };
    const auto columns = Transpose(load(0), load(1), load(2), load(3));
    return {columns[0], columns[1], columns[2]};
  }
  /// Into the vectors that `ofLane` refers to.
  template <class Target>
  void Scatter(Target ofLane) const {
    // The fourth input is zeros, so storing a row also clears the fourth float of its target.
    const auto rows = Transpose(x, y, z, Float{});
    const auto store = [&](int lane) { std::memcpy(ofLane(lane).m_floats, &rows[lane], sizeof(Float)); };
    // Stored in lane order: where several lanes refer to one vector, the last of them stays.
    store(0), store(1), store(2), store(3);
  }

  Vector operator+(const Vector& other) const { return {x + other.x, y + other.y, z + other.z}; }
  Vector operator-(const Vector& other) const { return {x - other.x, y - other.y, z - other.z}; }
  Vector operator*(Float factor) const { return {x * factor, y * factor, z * factor}; }
};

inline Float Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline Vector Cross(const Vector& a, const Vector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace pellora::lanes
