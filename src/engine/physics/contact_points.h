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
  static constexpr int kMost = 4;

  std::array<ContactPoint, kMost> points;
  int count = 0;
  /// The direction in which the cores were found to be farthest apart.
  btVector3 axis{0, 1, 0};
};

/// The gap between two cores along a unit direction from the first to the second. Their distance is no less.
float GapAlong(const Core& first, const Core& second, const btVector3& direction);

/// The points at which two cores are less than `reach` apart. Flat faces and the sides of discs, which make up most of
/// a pile, are solved in closed form; rim against edge is left to Bullet's general search.
ContactPoints FindContactPoints(const Core& first, const Core& second, float reach);

}  // namespace pellora
