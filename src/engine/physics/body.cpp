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
/// A body that stays within this many units of one pose for kStepsToSleep steps may sleep.
constexpr float kStillDistance = 0.004f;
constexpr int kStepsToSleep = 30;
/// Share of its spin that a body loses each second, so that a coin on its rim comes to rest.
constexpr float kSpinDrag = 0.5f;
/// A change of scale below this is the rounding of a change of parent.
constexpr float kScaleTolerance = 1e-4f;

Vec3 HalfSize(const Shape& shape, Vec3 scale) {
  // A shape that is scaled to nothing keeps a size to divide by.
  constexpr float kLeast = 1e-3f;
  Vec3 half = glm::max(glm::abs(shape.size * scale) / 2.0f, kLeast);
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

PhysicsBody::PhysicsBody(Shape localShape, float friction) : shape(std::move(localShape)) {
  rigid.setFriction(friction);
  rigid.setFlags(0);
}

bool PhysicsBody::Displaced() const { return node->PoseStamp() != poseStamp; }
bool PhysicsBody::Rescaled() const { return glm::distance(node->WorldScale(), scale) > kScaleTolerance; }

void PhysicsBody::SetTrigger(bool on) {
  if (std::exchange(trigger, on) == on) return;
  moved = disturbs = true;
  Wake();
}

bool PhysicsBody::IsDrowsy() const { return stillSteps >= kStepsToSleep; }

void PhysicsBody::Configure() {
  rigidbody = node->Get<Rigidbody>();
  motion = !rigidbody ? Motion::Static : rigidbody->IsKinematic() ? Motion::Kinematic : Motion::Dynamic;
  scale = node->WorldScale();
  collisionShape = MakeShape(shape, scale);
  const btVector3 halfSize = ToBullet(HalfSize(shape, scale));
  const float margin = motion == Motion::Dynamic ? std::min(kEdgeRadius, halfSize[halfSize.minAxis()] * 0.8f) : 0;
  collisionShape->setMargin(margin);
  core = {shape.kind, collisionShape.get(), halfSize - btVector3(margin, margin, margin), margin};
  radius = shape.kind == Shape::Kind::Cylinder ? std::hypot(halfSize.x(), halfSize.y())
                                               : collisionShape->getAngularMotionDisc();
  rigid.setCollisionShape(collisionShape.get());

  const float mass = motion == Motion::Dynamic ? rigidbody->Mass() : 0;
  btVector3 inertia(0, 0, 0);
  if (motion == Motion::Dynamic) collisionShape->calculateLocalInertia(mass, inertia);
  rigid.setMassProps(mass, inertia);
  if (motion == Motion::Kinematic) rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
}

Pose PhysicsBody::ObjectPose() const { return {node->ToWorld(shape.centre), glm::normalize(node->Rotation())}; }

void PhysicsBody::PlaceRigid() {
  const Quat& q = pose.rotation;
  rigid.setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position)));
  rigid.updateInertiaTensor();
  core.centre = rigid.getCenterOfMassPosition();
  for (int axis = 0; axis < 3; ++axis) core.axes[axis] = rigid.getWorldTransform().getBasis().getColumn(axis);
  moved = true;
}

void PhysicsBody::Jump() {
  poseStamp = node->PoseStamp();
  previousPose = pose = ObjectPose();
  sweepTarget = pose.position;
  PlaceRigid();
  disturbs = true;
  Wake();
}

void PhysicsBody::SweepTo(Vec3 position) {
  node->SetPosition(position);
  poseStamp = node->PoseStamp();
  sweepTarget = ObjectPose().position;
}

void PhysicsBody::BeginStep(int stepsLeft) {
  previousPose = pose;
  if (motion == Motion::Kinematic) {
    rigid.setLinearVelocity(ToBullet((sweepTarget - pose.position) / (stepsLeft * Time::kFixedDelta)));
    if (sweepTarget != pose.position) moved = disturbs = true;
  } else if (motion == Motion::Dynamic && !IsDrowsy()) {
    moved = true;
  }
  if (moved) rimSpeed = rigid.getAngularVelocity().length() * radius;
}

void PhysicsBody::ApplyGravityAndDrag() {
  const float kept = std::max(0.0f, 1 - rigidbody->Drag() * Time::kFixedDelta);
  rigid.setLinearVelocity((rigid.getLinearVelocity() - btVector3(0, kGravity * Time::kFixedDelta, 0)) * kept);
  rigid.setAngularVelocity(rigid.getAngularVelocity() * (1 - kSpinDrag * Time::kFixedDelta));
}

void PhysicsBody::EndStep() {
  moved = disturbs = false;
  if (motion == Motion::Static || asleep) return;
  ++stillSteps;
  const Vec3 velocity = FromBullet(rigid.getLinearVelocity());
  const Vec3 spin = FromBullet(rigid.getAngularVelocity());
  if (velocity == Vec3(0) && spin == Vec3(0)) return;

  pose.position = FromBullet(rigid.getCenterOfMassPosition()) + velocity * Time::kFixedDelta;
  if (motion == Motion::Dynamic) {
    const btQuaternion q = rigid.getOrientation();
    pose.rotation = Quat(q.w(), q.x(), q.y(), q.z());
    pose.rotation = glm::normalize(pose.rotation + Quat(0, spin * (Time::kFixedDelta / 2)) * pose.rotation);
    node->SetRotation(pose.rotation);
    node->SetPosition(pose.position - pose.rotation * (shape.centre * scale));
    poseStamp = node->PoseStamp();

    const Quat turn = glm::conjugate(restPose.rotation) * pose.rotation;
    const float angle = 2 * glm::length(Vec3(turn.x, turn.y, turn.z));
    if (glm::distance(pose.position, restPose.position) + angle * radius > kStillDistance) {
      restPose = pose;
      Wake();
    }
  }
  PlaceRigid();
}

Mat4 PhysicsBody::MatrixAt(float fraction) const {
  const Quat rotation = glm::slerp(previousPose.rotation, pose.rotation, fraction);
  const Vec3 centre = glm::mix(previousPose.position, pose.position, fraction);
  Mat4 matrix = glm::mat4_cast(rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(centre - rotation * (shape.centre * scale), 1);
  return matrix;
}

}  // namespace pellora
