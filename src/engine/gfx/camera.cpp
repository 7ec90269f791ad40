/*
 * Maps points between the world and the screen from the node's pose and the vertical field of
 * view.
 */
#include "engine/gfx/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/scene/node.h"

namespace pellora {

Camera* Camera::Main() { return Running().empty() ? nullptr : Running().back(); }

Mat4 Camera::ViewProjection() const {
  const Vec2 screen = Screen::Size();
  // Applied right to left: the camera's position is subtracted before its rotation is undone.
  const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(node().Rotation())), -node().Position());
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), screen.x / screen.y, nearClip, farClip) * view;
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
  const Vec4 clip = ViewProjection() * Vec4(point, 1);
  // Such a point lies in the camera's own plane and has no projection.
  if (clip.w == 0) return Vec2(Screen::Size()) / 2.0f;
  return (Vec2(clip) / clip.w + 1.0f) / 2.0f * Vec2(Screen::Size());
}

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
  const Vec2 screen = Screen::Size();
  // Both axes divide by the height: at 720 by 1280, the right edge gives 0.5625 before the
  // tangent.
  const Vec2 slope = (2.0f * point - screen) / screen.y * std::tan(glm::radians(fieldOfView) / 2);
  return node().Position() + node().Rotation() * (Vec3(slope, 1) * depth);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = node().Position();
  return {origin, glm::normalize(ScreenToWorld(point, farClip) - origin)};
}

}  // namespace pellora
