/*
 * Computes plane geometry, a springy clamp, approximate sines and roots, and conversions between
 * hue and colour. The 2D cross product underlies the angles, the side-of-line test and the
 * intersection, and OptimizePolygon uses that test to find the corners it can drop. The only data
 * kept here between calls is a sine table, filled on first use.
 */
#include "sdk/kv_maths.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/core/random.h"
#include "foundation/number_text.h"

namespace pellora {
namespace {

constexpr int kFullTurn = 360;
/// Degrees of hue between a primary colour and the secondary one beside it.
constexpr float kSector = 60;

// Positive when b lies counter-clockwise of a with y pointing up, and zero when the two are
// parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool KVMaths::ClosestPointOnLine(Vec3 p1, Vec3 p2, Vec3 point, Vec3& retPoint, float& d) {
  const Vec3 segment = p2 - p1;
  // The position of the point's projection, as a fraction of the segment. From (0,0,0) to
  // (10,0,0), the point (14,3,0) gives 1.4, so the nearest point is p2, the distance is 5 and the
  // result is false. Equal ends would divide by zero; the -1 selects p1 and returns false as well.
  const float along = p1 == p2 ? -1 : glm::dot(point - p1, segment) / glm::dot(segment, segment);
  retPoint = p1 + segment * std::clamp(along, 0.0f, 1.0f);
  d = glm::distance(point, retPoint);
  return along >= 0 && along <= 1;
}

float KVMaths::CalcIncludedAngle(Vec2 from, Vec2 to) {
  // The signed turn in degrees, from -180 to 180: from (1,0) to (0,1) is 90, and the reverse is
  // -90. The vectors need not be normalised, as their lengths cancel out.
  return glm::degrees(std::atan2(Cross(from, to), glm::dot(from, to)));
}

float KVMaths::CalcIncludedAngle(Vec3 from, Vec3 to) {
  // Height is left out: the angle is measured between the x and z parts.
  return CalcIncludedAngle(Vec2(from.x, from.z), Vec2(to.x, to.z));
}

bool KVMaths::IsPointInPoly(Vec2 point, std::span<const Vec2> poly) {
  bool inside = false;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    // One strict comparison for both ends makes a corner level with the point count consistently
    // for its two edges. It also rules out horizontal edges, so b.y - a.y is not zero in the
    // division.
    const bool straddles = (a.y > point.y) != (b.y > point.y);
    // Counts the edges crossed on the way from the point towards larger x; an odd number means
    // inside.
    if (straddles && point.x < std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
  }
  return inside;
}

// Gives a signed measure, not a yes or no: twice the area of the triangle, zero on the line, with
// the sign telling the side. The point (1,1) against (0,0) to (2,0) gives 2.
float KVMaths::IsPointOnLine(Vec2 p, Vec2 start, Vec2 end) { return Cross(start - p, end - p); }

std::optional<Vec2> KVMaths::CalcLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  const float turn = Cross(p2 - p1, p4 - p3);
  if (turn == 0) return std::nullopt;
  // Treats both pairs as endless lines, so the point may lie outside the segments. For (0,0) to
  // (2,2) and (0,2) to (2,0) the fraction is -4 / -8 = 0.5, which gives (1,1).
  return p1 + (p2 - p1) * (Cross(p3 - p1, p4 - p3) / turn);
}

std::vector<Vec2> KVMaths::OptimizePolygon(std::vector<Vec2> points, float optimization) {
  for (std::size_t i = 0; i < points.size();) {
    // Neighbours wrap around the ends. The size is added before the remainder is taken, so the
    // unsigned index for i = 0 becomes the last point.
    const Vec2 before = points[(i + points.size() - 1) % points.size()], after = points[(i + 1) % points.size()];
    // The threshold is compared with twice the triangle's area, not with a distance. After an
    // erase i stays put, because the next point has moved into its place and is judged against its
    // new neighbours.
    if (std::abs(IsPointOnLine(points[i], before, after)) < optimization) {
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // Fewer than three points enclose no area, so the result is empty.
  if (points.size() < 3) points.clear();
  return points;
}

float KVMaths::Clamp(float value, float min, float max, float bufferFactor, float damping) {
  constexpr float kTolerance = 0.001f;
  const float clamped = std::max(min, std::min(value, max));
  const float overshoot = std::abs(value - clamped);
  if (overshoot <= kTolerance) return clamped;
  const float range = max - min;
  // The excess is let through along a quarter sine wave, up to bufferFactor times the range. With
  // limits 0 and 100, factor 0.1 and damping 1, the value 150 gives 10 * sin(45°) = 7.07 and so
  // 107.07; from 200 upwards it stays at 110.
  const float give = bufferFactor * range * std::sin(std::min(1.0f, overshoot / range / damping) * kPi / 2);
  return clamped + std::copysign(give, value - clamped);
}

float KVMaths::HighPerformanceSin(float angle) {
  static const auto kSines = [] {
    constexpr int kDecimals = 5;
    std::array<float, kFullTurn> sines;
    for (int degree = 0; degree < kFullTurn; ++degree) {
      sines[degree] = static_cast<float>(RoundHalfEven(std::sin(glm::radians<double>(degree)), kDecimals));
    }
    return sines;
  }();
  // The fraction of a degree is cut off, and the remainder keeps the sign. A negative angle uses
  // sin(-x) = -sin(x): -30.7 becomes -30 and gives -0.5.
  const int degree = RoundToInt(std::trunc(angle)) % kFullTurn;
  return degree < 0 ? -kSines[-degree] : kSines[degree];
}

float KVMaths::Sqrt(float number) {
  if (number == 0) return 0;
  // Halving the bits halves the exponent, which estimates 1 / sqrt; one Newton step refines that.
  constexpr std::uint32_t kEstimateBias = 0x5F375A86;
  const float y = std::bit_cast<float>(kEstimateBias - (std::bit_cast<std::uint32_t>(number) >> 1));
  // A number times its inverse root is the root, so no division is needed. The result is
  // approximate, within about 0.2 percent for ordinary positive numbers.
  return number * y * (1.5f - 0.5f * number * y * y);
}

int KVMaths::RandomInt(int count) { return Random::Range(0, count); }

Color KVMaths::Hue2RGB(float hue, float alpha) {
  const float sectors = std::fmod(std::abs(hue), static_cast<float>(kFullTurn)) / kSector;
  const float f = sectors - std::floor(sectors);
  // One colour for each 60-degree sector, with f as the way through it. Hue 90 gives 1.5 sectors,
  // so entry 1 with f = 0.5 is (0.5, 1, 0). A negative hue has lost its sign by now, so -90 gives
  // the same colour.
  const Color colors[] = {{1, f, 0}, {1 - f, 1, 0}, {0, 1, f}, {0, 1 - f, 1}, {f, 0, 1}, {1, 0, 1 - f}};
  return colors[RoundToInt(std::floor(sectors)) % std::size(colors)].WithAlpha(alpha);
}

float KVMaths::RGB2Hue(Color color) {
  const auto [least, most] = std::minmax({color.r, color.g, color.b});
  // A grey has no hue, and its spread of zero could not be divided by.
  if (least == most) return 0;
  const float spread = most - least;
  // The largest channel sets the base at 0, 2 or 4 sectors, and the other two shift it by at most
  // one either way. The colour (1, 0, 0.5) gives -0.5 sectors or -30 degrees, which the full turn
  // added below makes 330.
  const float sectors = most == color.r   ? (color.g - color.b) / spread
                        : most == color.g ? 2 + (color.b - color.r) / spread
                                          : 4 + (color.r - color.g) / spread;
  return std::fmod(sectors * kSector + kFullTurn, static_cast<float>(kFullTurn));
}

}  // namespace pellora
