/*
 * Keeps a simulated body and its scene object in the same place, and counts how long the body has
 * lain still. Configure comes first, as it builds the shape and radius that the rest uses; Jump
 * then places the body. In a step, BeginStep sets kinematic velocities and marks what moved, and
 * EndStep integrates the motion and writes a dynamic body's pose to its object. Pose stamps tell
 * such writes from changes by other code.
 */
#include "engine/physics/body.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace pellora {
namespace {

/// Units a second squared, downwards.
constexpr float kGravity = 20;
/// Radius to which the edges of a dynamic body are rounded, in units. Overlaps deeper than this cost more to resolve.
constexpr float kEdgeRadius = 0.02f;
/// The largest share of a thin shape that the rounding may take.
constexpr float kMostRounding = 0.8f;
/// A body that stays within this many units of one pose for kStepsToSleep steps may sleep.
constexpr float kStillDistance = 0.004f;
constexpr int kStepsToSleep = 30;
/// Radians a second that a body's spin loses each second. It stands for rolling resistance, without which a coin on
/// its rim rocks for ever.
constexpr float kSpinBraking = 4;
/// A change of scale below this is the rounding of a change of parent.
constexpr float kScaleTolerance = 1e-4f;

Vec3 HalfSize(const Shape& shape, Vec3 scale) {
  // A shape that is scaled to nothing keeps a size to divide by.
  constexpr float kLeast = 1e-3f;
  Vec3 half = glm::max(glm::abs(shape.size * scale) / 2.0f, kLeast);
  // Bullet's cylinder stands along y and takes its radius from x.
  if (shape.kind == Shape::Kind::Cylinder) half.z = half.x;
  return half;
}

std::unique_ptr<btConvexShape> MakeShape(const Shape& shape, Vec3 scale) {
  const btVector3 halfSize = ToBullet(HalfSize(shape, scale));
  if (shape.kind == Shape::Kind::Box) return std::make_unique<btBoxShape>(halfSize);
  if (shape.kind == Shape::Kind::Cylinder) return std::make_unique<btCylinderShape>(halfSize);
  auto hull = std::make_unique<btConvexHullShape>();
  for (Vec3 point : shape.points) hull->addPoint(ToBullet(point * scale));
  return hull;
}

}  // namespace

bool PhysicsBody::IsDrowsy() const { return mStillSteps >= kStepsToSleep; }
bool PhysicsBody::Displaced() const { return node->PoseStamp() != mPoseStamp; }
bool PhysicsBody::Rescaled() const { return glm::distance(node->WorldScale(), mScale) > kScaleTolerance; }

void PhysicsBody::SetTrigger(bool on) {
  if (std::exchange(trigger, on) == on) return;
  moved = disturbs = true;
  Wake();
}

void PhysicsBody::Configure() {
  mRigidbody = node->Get<Rigidbody>();
  type = !mRigidbody ? Type::Static : mRigidbody->IsKinematic() ? Type::Kinematic : Type::Dynamic;
  mScale = node->WorldScale();
  mCollisionShape = MakeShape(shape, mScale);

  const btVector3 halfSize = ToBullet(HalfSize(shape, mScale));
  // A coin with a half thickness of 0.01 is rounded by 0.008, not 0.02, so its core keeps some
  // thickness.
  const float margin = IsDynamic() ? std::min(kEdgeRadius, halfSize[halfSize.minAxis()] * kMostRounding) : 0;
  mCollisionShape->setMargin(margin);
  core = {shape.kind, mCollisionShape.get(), halfSize - btVector3(margin, margin, margin), margin};
  // From the centre to the edge of the rim: a radius of 0.3 and a half height of 0.4 give 0.5.
  radius = shape.kind == Shape::Kind::Cylinder ? std::hypot(halfSize.x(), halfSize.y())
                                               : mCollisionShape->getAngularMotionDisc();
  if (!IsDynamic()) return;
  btVector3 inertia;
  mCollisionShape->calculateLocalInertia(mRigidbody->Mass(), inertia);
  mLocalInverseInertia = btVector3(1, 1, 1) / inertia;
  motion.inverseMass = 1 / mRigidbody->Mass();
}

Pose PhysicsBody::ObjectPose() const { return {node->ToWorld(shape.centre), glm::normalize(node->Rotation())}; }

void PhysicsBody::PoseChanged() {
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  core.axes = {ToBullet(axes[0]), ToBullet(axes[1]), ToBullet(axes[2])};
  motion.centre = core.centre = ToBullet(pose.position);
  // Row by row this is R * D * transpose(R), which turns the inverse inertia from the shape's axes
  // to the world's; it goes stale with any rotation.
  for (int row = 0; row < 3; ++row) {
    const btVector3 localRow(axes[0][row], axes[1][row], axes[2][row]);
    motion.inverseInertia[row] = core.DirectionToWorld(localRow * mLocalInverseInertia);
  }
  moved = true;
}

void PhysicsBody::Jump() {
  mPoseStamp = node->PoseStamp();
  // With both poses and the sweep target equal, nothing is blended or swept across the jump.
  mPreviousPose = pose = ObjectPose();
  mSweepTarget = pose.position;
  PoseChanged();
  disturbs = true;
  Wake();
}

void PhysicsBody::Resume(const Rigidbody::Motion& saved) {
  if (!InWorld()) {
    mResumed = saved;
    return;
  }
  mResumed.reset();
  if (IsDynamic()) {
    motion.velocity = ToBullet(saved.velocity);
    motion.spin = ToBullet(saved.spin);
  }
  mStillSteps = std::clamp(saved.stillSteps, 0, kStepsToSleep);
  // A full count is not enough: a body saved with any velocity or spin stays awake.
  asleep = IsDynamic() && IsDrowsy() && motion.velocity.isZero() && motion.spin.isZero();
  mRestPose = pose;
  disturbs = false;
}

Rigidbody::Motion PhysicsBody::SavedMotion() const {
  if (mResumed) return *mResumed;
  return {FromBullet(motion.velocity), FromBullet(motion.spin), mStillSteps};
}

void PhysicsBody::SweepTo(Vec3 position) {
  node->SetPosition(position);
  // Taken after the write, so that Displaced does not report the sweep as a change by other code.
  mPoseStamp = node->PoseStamp();
  mSweepTarget = ObjectPose().position;
}

void PhysicsBody::BeginStep(int stepsLeft) {
  mPreviousPose = pose;
  if (type == Type::Kinematic) {
    // Spreads the remaining way over the remaining steps: 0.3 units in 3 steps go as 0.1 each.
    // stepsLeft must be at least 1.
    motion.velocity = ToBullet((mSweepTarget - pose.position) / (stepsLeft * Time::kFixedDelta));
    if (mSweepTarget != pose.position) moved = disturbs = true;
  } else if (IsDynamic() && !IsDrowsy()) {
    moved = true;
  }
  if (moved) rimSpeed = motion.spin.length() * radius;
}

void PhysicsBody::ApplyGravityAndDrag() {
  motion.velocity.setY(motion.velocity.y() - kGravity * Time::kFixedDelta);
  // Drag great enough to take all the speed in one step stops the body and does not reverse it.
  motion.velocity *= std::max(0.0f, 1 - mRigidbody->Drag() * Time::kFixedDelta);
  constexpr float kSpinLost = kSpinBraking * Time::kFixedDelta;
  // Takes off kSpinLost at any speed: a spin of five times that is scaled by 0.8. A slower spin is
  // scaled by 0, and the maximum avoids dividing by zero.
  motion.spin *= 1 - kSpinLost / std::max(motion.spin.length(), kSpinLost);
}

void PhysicsBody::EndStep() {
  moved = disturbs = false;
  if (type == Type::Static || asleep) return;
  if (!IsDrowsy()) ++mStillSteps;
  if (motion.velocity.isZero() && motion.spin.isZero()) return;

  pose.position += FromBullet(motion.velocity) * Time::kFixedDelta;
  if (IsDynamic()) {
    const Quat halfTurn(0, FromBullet(motion.spin) * (Time::kFixedDelta / 2));
    pose.rotation = glm::normalize(pose.rotation + halfTurn * pose.rotation);
    node->SetRotation(pose.rotation);
    node->SetPosition(pose.position - pose.rotation * (shape.centre * mScale));
    mPoseStamp = node->PoseStamp();
    // Measured from the resting pose and not the last step's, so slow creep counts: at 0.001 units
    // a step, the fifth passes 0.004 and restarts the count.
    if (pose.DistanceTo(mRestPose, radius) > kStillDistance) {
      mRestPose = pose;
      Wake();
    }
  }
  PoseChanged();
}

Mat4 PhysicsBody::MatrixAt(float fraction) const {
  const Quat rotation = glm::slerp(mPreviousPose.rotation, pose.rotation, fraction);
  const Vec3 centre = glm::mix(mPreviousPose.position, pose.position, fraction);
  Mat4 matrix = glm::mat4_cast(rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= mScale[axis];
  // The shape's centre is blended and the object's origin worked out from it, so a spinning body
  // turns about its centre between steps.
  matrix[3] = Vec4(centre - rotation * (shape.centre * mScale), 1);
  return matrix;
}

}  // namespace pellora
