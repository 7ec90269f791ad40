#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace pellora {

/// Circles its object around a target: a drag turns it, a drag with the modifier key zooms, and it drifts when idle.
class SmoothCameraOrbit final : public Component {
 public:
  /// None for the world's origin.
  Ref<Node> target;
  /// In world units.
  float distance = 5;
  float minDistance = 0.6f;
  float maxDistance = 20;
  /// Degrees above the target.
  float minElevation = -80;
  float maxElevation = 80;
  /// For each pixel of a drag: degrees, and a share of the distance.
  float turnRate = 0.3f;
  float zoomRate = 0.005f;
  /// How fast the camera catches up with the pointer, per second.
  float damping = 5;
  /// After that many seconds without a drag it turns that many degrees a second.
  float idleDelay = 3;
  float idleSpeed = 6;

 private:
  void Start() override;
  void LateUpdate() override;
  void FollowPointer();

  /// Elevation, heading and distance: where the pointer has asked for, and where the camera is.
  Vec3 mWanted{0};
  Vec3 mCurrent{0};
  /// During a drag.
  std::optional<Vec2> mLastPointer;
  float mIdleTime = 0;
};

}  // namespace pellora
