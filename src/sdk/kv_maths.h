#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace pellora {

/// The part of KVUtils that does geometry, colours and quick maths. Angles are degrees.
class KVMaths {
 public:
  /// The point of the segment that is nearest to `point`, and how far away it is. False when that is an end because
  /// the point lies beyond it.
  static bool ClosestPointOnLine(Vec3 p1, Vec3 p2, Vec3 point, Vec3& retPoint, float& d);
  /// Positive when `to` lies counter-clockwise of `from`.
  static float CalcIncludedAngle(Vec2 from, Vec2 to);
  /// The same in x and z.
  static float CalcIncludedAngle(Vec3 from, Vec3 to);
  /// By the even-odd rule.
  static bool IsPointInPoly(Vec2 point, std::span<const Vec2> poly);
  /// The cross product (start - p) x (end - p), which is 0 on the line.
  static float IsPointOnLine(Vec2 p, Vec2 start, Vec2 end);
  /// Of the infinite lines p1-p2 and p3-p4; nothing when they are parallel.
  static std::optional<Vec2> CalcLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
  /// Drops each corner whose cross product with its neighbours is smaller than `optimization`. Empty when no polygon
  /// is left.
  static std::vector<Vec2> OptimizePolygon(std::vector<Vec2> points, float optimization);

  /// A soft clamp: beyond the range it gives way by up to `bufferFactor` of the range, the slower the more damped.
  static float Clamp(float value, float min, float max, float bufferFactor, float damping);
  /// Of the whole degree, to five decimals.
  static float HighPerformanceSin(float angle);
  static float HighPerformanceCos(float angle) { return HighPerformanceSin(angle + 90); }
  /// An estimate, good to about 0.2%.
  static float Sqrt(float number);
  /// From 0 to count - 1.
  static int RandomInt(int count);

  static Color Hue2RGB(float hue, float alpha = 1);
  /// 0 for grey.
  static float RGB2Hue(Color color);

  // Between density-independent units and pixels, for a number or a vector. The engine's screen reports no density,
  // which is a dpi of 0 and makes the two the same.
  template <class T>
  static T Dp2Pixel(T dp, float dpi = 0) {
    return dpi == 0 ? dp : dp * dpi / kBaseDpi;
  }
  template <class T>
  static T Pixel2Dp(T pixel, float dpi = 0) {
    return dpi == 0 ? pixel : pixel * kBaseDpi / dpi;
  }

 private:
  static constexpr float kBaseDpi = 160;
};

}  // namespace pellora
