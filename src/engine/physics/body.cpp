#include "engine/physics/body.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace pellora {
namespace {

/// Units a second squared, downwards.
constexpr float kGravity = 20;
/// Radius to which edges are rounded, in units.
constexpr float kEdgeRadius = 0.01f;
/// Share of its spin that a body loses each second, so that a coin on its rim comes to rest.
constexpr float kSpinDrag = 0.5f;
/// A change of scale below this is the rounding of a change of parent.
constexpr float kScaleTolerance = 1e-4f;

std::unique_ptr<btConvexShape> MakeShape(const Shape& shape, Vec3 scale) {
  const btVector3 halfSize = ToBullet(glm::abs(shape.size * scale) / 2.0f);
  if (shape.kind == Shape::Kind::Box) return std::make_unique<btBoxShape>(halfSize);
  if (shape.kind == Shape::Kind::Cylinder) return std::make_unique<btCylinderShape>(halfSize);
  auto hull = std::make_unique<btConvexHullShape>();
  for (Vec3 point : shape.points) hull->addPoint(ToBullet(point * scale));
  return hull;
}

}  // namespace

PhysicsBody::PhysicsBody(Shape localShape, float friction) : shape(std::move(localShape)) {
  rigid.setUserPointer(this);
  rigid.setFriction(friction);
  rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

bool PhysicsBody::Displaced() const { return node->PoseStamp() != poseStamp; }
bool PhysicsBody::Rescaled() const { return glm::distance(node->WorldScale(), scale) > kScaleTolerance; }

void PhysicsBody::SetTrigger(bool on) {
  trigger = on;
  const int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  rigid.setCollisionFlags(on ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
}

void PhysicsBody::Configure() {
  rigidbody = node->Get<Rigidbody>();
  motion = !rigidbody ? Motion::Static : rigidbody->IsKinematic() ? Motion::Kinematic : Motion::Dynamic;
  scale = node->WorldScale();
  collisionShape = MakeShape(shape, scale);
  collisionShape->setMargin(kEdgeRadius);
  rigid.setCollisionShape(collisionShape.get());

  const float mass = motion == Motion::Dynamic ? rigidbody->Mass() : 0;
  btVector3 inertia(0, 0, 0);
  if (motion == Motion::Dynamic) collisionShape->calculateLocalInertia(mass, inertia);
  rigid.setMassProps(mass, inertia);
  if (motion == Motion::Kinematic) rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  SetTrigger(trigger);
  rigid.forceActivationState(DISABLE_DEACTIVATION);
}

Pose PhysicsBody::ObjectPose() const { return {node->ToWorld(shape.centre), glm::normalize(node->Rotation())}; }

void PhysicsBody::PlaceRigid() {
  const Quat& q = pose.rotation;
  rigid.setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position)));
  rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
  rigid.updateInertiaTensor();
}

void PhysicsBody::Jump() {
  poseStamp = node->PoseStamp();
  previousPose = pose = ObjectPose();
  sweepTarget = pose.position;
  PlaceRigid();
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
  } else if (motion == Motion::Dynamic) {
    const float kept = std::max(0.0f, 1 - rigidbody->Drag() * Time::kFixedDelta);
    rigid.setLinearVelocity((rigid.getLinearVelocity() - btVector3(0, kGravity * Time::kFixedDelta, 0)) * kept);
    rigid.setAngularVelocity(rigid.getAngularVelocity() * (1 - kSpinDrag * Time::kFixedDelta));
  }
}

void PhysicsBody::EndStep() {
  if (motion == Motion::Kinematic) {
    pose.position += FromBullet(rigid.getLinearVelocity()) * Time::kFixedDelta;
    PlaceRigid();
  } else if (motion == Motion::Dynamic) {
    if (rigid.getLinearVelocity().isZero() && rigid.getAngularVelocity().isZero()) return;
    const btQuaternion q = rigid.getOrientation();
    pose = {FromBullet(rigid.getCenterOfMassPosition()), Quat(q.w(), q.x(), q.y(), q.z())};
    node->SetRotation(pose.rotation);
    node->SetPosition(pose.position - pose.rotation * (shape.centre * scale));
    poseStamp = node->PoseStamp();
  }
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
