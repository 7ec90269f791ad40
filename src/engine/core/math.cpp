#include "engine/core/math.h"

#include <cmath>

namespace pellora {
namespace {

float WrappedDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  const float wrapped = degrees < 0 ? degrees + 360 : degrees;
  return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float cosX = std::hypot(m[0][1], m[1][1]);
  const float x = std::atan2(-m[2][1], cosX);
  // Looking straight up or down, y and z turn about the same axis, so y takes the whole turn.
  constexpr float kVertical = 1e-3f;
  if (cosX < kVertical) return {WrappedDegrees(x), WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {WrappedDegrees(x), WrappedDegrees(std::atan2(m[2][0], m[2][2])),
          WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

}  // namespace pellora
