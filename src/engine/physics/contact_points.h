#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransform.h>

#include <array>

#include "engine/physics/physics.h"

namespace pellora {

/// The core of a shape, placed in the world. The shape is its core grown by `margin` on all sides, so the cores of
/// two resting shapes stay apart and the way from one to the other is well defined.
struct Core {
  Shape::Kind kind = Shape::Kind::Box;
  const btConvexShape* shape = nullptr;
  btVector3 halfSize{0, 0, 0};
  float margin = 0;
  btVector3 centre{0, 0, 0};
  std::array<btVector3, 3> axes;

  /// How far it reaches from its centre along a unit direction.
  float Extent(const btVector3& direction) const;

  btVector3 DirectionToLocal(const btVector3& direction) const { return direction.dot3(axes[0], axes[1], axes[2]); }
  btVector3 DirectionToWorld(const btVector3& local) const {
    return axes[0] * local.x() + axes[1] * local.y() + axes[2] * local.z();
  }
  btVector3 ToLocal(const btVector3& point) const { return DirectionToLocal(point - centre); }
  btVector3 ToWorld(const btVector3& local) const { return centre + DirectionToWorld(local); }
  /// Its transform in a world whose origin is moved to `origin`.
  btTransform Placement(const btVector3& origin) const {
    return btTransform(btMatrix3x3(axes[0], axes[1], axes[2]).transpose(), centre - origin);
  }
};

struct ContactPoint {
  /// Halfway between the two cores.
  btVector3 position;
  /// From the first shape to the second.
  btVector3 normal;
  /// Between the cores; negative where they overlap.
  float gap;
};

/// Enough points to hold one shape steady on another.
struct ContactPoints {
  static constexpr size_t kMost = 4;

  std::array<ContactPoint, kMost> points;
  size_t count = 0;
  /// The direction in which the cores were found to be farthest apart.
  btVector3 axis{0, 1, 0};
};

/// The gap between two cores along a unit direction from the first to the second. Their distance is no less.
float GapAlong(const Core& first, const Core& second, const btVector3& direction);

/// The points at which two cores are less than `reach` apart. Flat faces and the sides of discs, which make up most of
/// a pile, are solved in closed form, and the rims of two discs that meet at a tilt by a search along the rims; what
/// overlaps there, and any edge of a box or a hull, is left to Bullet's general search.
ContactPoints FindContactPoints(const Core& first, const Core& second, float reach);

}  // namespace pellora
