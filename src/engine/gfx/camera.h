#pragma once

#include "engine/core/math.h"
#include "engine/gfx/listed.h"

namespace pellora {

/// Looks along its object's z. Screen points are pixels from the lower left of the picture.
class Camera final : public Listed<Camera> {
 public:
  /// The camera that was enabled last, or none.
  static Camera* Main();

  Vec2 WorldToScreen(Vec3 point) const;
  /// The point `depth` units ahead of the camera that is seen at the screen point.
  Vec3 ScreenToWorld(Vec2 point, float depth) const;
  Ray ScreenPointToRay(Vec2 point) const;
  /// From the world to OpenGL's clip space.
  Mat4 ViewProjection() const;

  /// Vertical, in degrees.
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 100;
  Color background = kBlack;
};

}  // namespace pellora
