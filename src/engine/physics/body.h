#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/time.h"
#include "engine/physics/contact_points.h"
#include "engine/physics/physics.h"

namespace pellora {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// Of a shape's centre.
struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;

  /// The farthest that a point within `radius` of the centre moves on the way to a nearby pose.
  float DistanceTo(const Pose& other, float radius) const {
    const Quat turn = rotation - (glm::dot(rotation, other.rotation) < 0 ? -other.rotation : other.rotation);
    return glm::distance(position, other.position) + 2 * glm::length(turn) * radius;
  }
};

/// All that the solver needs of a body, in world space. Only a dynamic body has an inverse mass and inertia.
struct BodyMotion {
  btVector3 velocity{0, 0, 0};
  /// In radians a second.
  btVector3 spin{0, 0, 0};
  btVector3 centre{0, 0, 0};
  btMatrix3x3 inverseInertia{0, 0, 0, 0, 0, 0, 0, 0, 0};
  float inverseMass = 0;
};

/// What the simulation knows of a collider, and how its body and its object are kept in the same place.
struct PhysicsBody {
  enum class Type { Static, Kinematic, Dynamic };

  PhysicsBody(Shape localShape, float grip) : shape(std::move(localShape)), friction(grip) {}

  bool InWorld() const { return slot >= 0; }
  bool IsDynamic() const { return type == Type::Dynamic; }
  bool IsAwake() const { return IsDynamic() && !asleep; }
  /// Whether it has been still for long enough to sleep, if all that it touches has been too.
  bool IsDrowsy() const;
  /// Whether code has changed the object's transform since the body last agreed with it.
  bool Displaced() const;
  bool Rescaled() const;

  void SetTrigger(bool on);
  void Wake() { mStillSteps = 0; }
  /// Takes the shape, mass and type from the object. The body must be outside the world.
  void Configure();
  /// Puts the body where its object is, with no motion in between.
  void Jump();
  /// Takes up a saved motion on entering the world, and disturbs nothing by entering.
  void Resume(const Rigidbody::Motion& saved);
  Rigidbody::Motion SavedMotion() const;
  /// On entering the world.
  void TakeUpSavedMotion() {
    if (mResumed) Resume(*mResumed);
  }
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
  const float friction;
  Node* node = nullptr;
  /// Its entry in the broad phase while it is in the world, and otherwise -1.
  int slot = -1;
  /// Rises with every entry into the simulation; it orders pairs, and so contact events.
  int serial = 0;
  /// Its place among the simulation's bodies during a step.
  int index = 0;

  Type type = Type::Static;
  bool trigger = false;
  bool asleep = false;
  /// Its contacts are out of date.
  bool moved = false;
  /// Code has moved or changed it, which wakes what it touches.
  bool disturbs = false;
  /// Of a sphere around the shape.
  float radius = 0;
  /// The most speed that its spin gives to any of its points.
  float rimSpeed = 0;
  Pose pose;
  Core core;
  BodyMotion motion;

 private:
  Pose ObjectPose() const;
  void PoseChanged();

  std::unique_ptr<btConvexShape> mCollisionShape;
  const Rigidbody* mRigidbody = nullptr;
  btVector3 mLocalInverseInertia{0, 0, 0};
  Vec3 mScale{1};
  uint64_t mPoseStamp = 0;
  Pose mPreviousPose;
  Vec3 mSweepTarget{0};
  /// Steps for which it has stayed near mRestPose.
  int mStillSteps = 0;
  Pose mRestPose;
  /// A saved motion waiting for the body to enter the world.
  std::optional<Rigidbody::Motion> mResumed;
};

}  // namespace pellora
