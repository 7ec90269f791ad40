#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "engine/core/time.h"
#include "engine/physics/contact_points.h"
#include "engine/physics/physics.h"

namespace pellora {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// Of a shape's centre, in the world.
struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;

  bool operator==(const Pose&) const = default;
};

/// What the simulation knows of a collider, and how its body and its object are kept in the same place.
struct PhysicsBody {
  enum class Motion { Static, Kinematic, Dynamic };

  PhysicsBody(Shape localShape, float friction);

  static PhysicsBody& Of(const btCollisionObject& object) {
    return *static_cast<PhysicsBody*>(object.getUserPointer());
  }

  bool InWorld() const { return proxy != nullptr; }
  /// Whether code has changed the object's transform since the body last agreed with it.
  bool Displaced() const;
  bool Rescaled() const;
  void SetTrigger(bool on);
  void Wake() { stillSteps = 0; }
  /// Whether it has been still for long enough to sleep, if all that it touches has been too.
  bool IsDrowsy() const;

  /// Takes the shape, mass and kind of motion from the object. The body must be outside the world.
  void Configure();
  /// Puts the body where its object is, with no motion in between.
  void Jump();
  /// Moves the object at once and leaves the body to sweep after it.
  void SweepTo(Vec3 position);
  /// Prepares the search for the contacts of the coming step, one of `stepsLeft` in this frame.
  void BeginStep(int stepsLeft);
  void ApplyGravityAndDrag();
  /// Moves the body by its velocity, and its object with it.
  void EndStep();
  /// The object's world matrix at a fraction of the way through the last step.
  Mat4 MatrixAt(float fraction) const;

  const Shape shape;
  std::unique_ptr<btConvexShape> collisionShape;
  btRigidBody rigid{0, nullptr, nullptr};
  Node* node = nullptr;
  const Rigidbody* rigidbody = nullptr;
  Motion motion = Motion::Static;
  bool trigger = false;
  /// Rises with every entry into the simulation; it orders contact events.
  int serial = 0;

  Vec3 scale{1};
  uint64_t poseStamp = 0;
  Pose pose;
  Pose previousPose;
  Vec3 sweepTarget{0};

  Core core;
  /// Of a sphere around the shape.
  float radius = 0;
  /// The most speed that its spin gives to any of its points.
  float rimSpeed = 0;
  /// Its entry in the broad phase, while it is in the world.
  btBroadphaseProxy* proxy = nullptr;
  /// Its contacts are out of date.
  bool moved = false;
  /// Code has moved it, which wakes what it touches.
  bool disturbs = false;
  bool asleep = false;
  /// Steps for which it has stayed near `restPose`.
  int stillSteps = 0;
  Pose restPose;
  /// Its place in the simulation's list during a step.
  int index = 0;

 private:
  Pose ObjectPose() const;
  void PlaceRigid();
};

}  // namespace pellora
