/*
 * Turns pointer input into a wanted elevation, heading and distance, and lets the camera ease
 * towards them. Limits apply to the wanted values, before the easing.
 */
#include "board/smooth_camera_orbit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/input.h"

namespace pellora {

void SmoothCameraOrbit::Start() {
  const Vec3 angles = ToEuler(node().Rotation());
  // Maps 350 degrees to -10, which the elevation limits would otherwise cut to the maximum.
  mWanted = mCurrent = {std::remainder(angles.x, 360.0f), angles.y, distance};
}

void SmoothCameraOrbit::FollowPointer() {
  const Vec2 pointer = Input::Position();
  // A drag's first frame has no earlier position, so it moves nothing.
  const Vec2 moved = pointer - mLastPointer.value_or(pointer);
  mLastPointer = pointer;
  mIdleTime = 0;
  if (Input::ModifierHeld()) {
    // At a rate of 0.005, 20 pixels upwards scale the distance by 0.9.
    mWanted.z *= 1 - moved.y * zoomRate;
  } else {
    mWanted += Vec3(-moved.y, moved.x, 0) * turnRate;
  }
}

void SmoothCameraOrbit::LateUpdate() {
  if (Input::IsPressed()) {
    FollowPointer();
  } else {
    mLastPointer.reset();
    mIdleTime += Time::Delta();
    if (mIdleTime > idleDelay) mWanted.y += idleSpeed * Time::Delta();
  }
  mWanted.x = std::clamp(mWanted.x, minElevation, maxElevation);
  mWanted.z = std::clamp(mWanted.z, minDistance, maxDistance);
  // Capped at 1 so that a long frame lands on the goal and not beyond it.
  mCurrent = glm::mix(mCurrent, mWanted, std::min(damping * Time::Delta(), 1.0f));

  const Quat rotation = FromEuler({mCurrent.x, mCurrent.y, 0});
  node().SetRotation(rotation);
  node().SetPosition((target ? target->Position() : Vec3(0)) - rotation * Vec3(0, 0, mCurrent.z));
}

}  // namespace pellora
