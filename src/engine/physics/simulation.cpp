#include "engine/physics/simulation.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace pellora {
namespace {

/// Shapes closer than this many units touch.
constexpr float kTouchDistance = 0.002f;

/// What was last reported of a pair. Its manifold keeps it, in a field that Bullet leaves to its user.
enum Touch { kApart, kOverlapping, kTouching };

struct ContactEvent {
  std::pair<int, int> serials;
  Ref<Node> first;
  Ref<Node> second;
  bool trigger;
};

bool IsSolid(const btPersistentManifold& manifold) {
  return manifold.getBody0()->hasContactResponse() && manifold.getBody1()->hasContactResponse();
}

bool Touches(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    if (point.getDistance() < kTouchDistance || point.getAppliedImpulse() > 0) return true;
  }
  return false;
}

}  // namespace

Simulation& Simulation::Get() {
  static RunLocal<Simulation> simulation;
  return *simulation;
}

Simulation::Simulation() { mWorld.setGravity({0, 0, 0}); }

void Simulation::Add(PhysicsBody& body) {
  body.serial = ++mLastSerial;
  mBodies.push_back(&body);
  mBodyOfNode[body.node] = &body;
}

void Simulation::Remove(PhysicsBody& body) {
  if (body.InWorld()) mWorld.removeRigidBody(&body.rigid);
  std::erase(mBodies, &body);
  mBodyOfNode.erase(body.node);
}

void Simulation::Follow(PhysicsBody& body) {
  if (body.InWorld()) {
    if (!body.Displaced()) return;
    if (!body.Rescaled()) {
      body.Jump();
      mWorld.updateSingleAabb(&body.rigid);
      return;
    }
    mWorld.removeRigidBody(&body.rigid);
  }
  body.Configure();
  body.Jump();
  mWorld.addRigidBody(&body.rigid);
}

void Simulation::BeginFrame(int steps, float remainder) {
  mStepsLeft = steps;
  mRemainder = remainder;
}

void Simulation::Step() {
  const int stepsLeft = std::max(mStepsLeft--, 1);
  for (PhysicsBody* body : mBodies) {
    Follow(*body);
    body->BeginStep(stepsLeft);
    // Bullet derives a kinematic body's velocity from where it says the body was.
    if (body->motion == PhysicsBody::Motion::Kinematic) {
      body->rigid.getInterpolationWorldTransform().getOrigin() -= body->rigid.getLinearVelocity() * Time::kFixedDelta;
    }
  }
  mWorld.stepSimulation(Time::kFixedDelta, 0);
  for (PhysicsBody* body : mBodies) body->EndStep();
  ReportNewContacts();
}

void Simulation::ReportNewContacts() {
  std::vector<ContactEvent> events;
  for (int i = 0; i < mDispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *mDispatcher.getManifoldByIndexInternal(i);
    int& reported = manifold.m_companionIdA;
    const Touch touch = manifold.getNumContacts() == 0 ? kApart : IsSolid(manifold) ? kTouching : kOverlapping;
    if (touch == kApart) reported = kApart;
    if (touch == reported || !Touches(manifold)) continue;
    reported = touch;
    const PhysicsBody* first = &PhysicsBody::Of(*manifold.getBody0());
    const PhysicsBody* second = &PhysicsBody::Of(*manifold.getBody1());
    if (first->serial > second->serial) std::swap(first, second);
    events.push_back({{first->serial, second->serial}, first->node, second->node, touch == kOverlapping});
  }

  std::ranges::sort(events, {}, &ContactEvent::serials);
  for (const ContactEvent& event : events) {
    if (event.first && event.second) World::Get().ReportContact(*event.first, *event.second, event.trigger);
    if (event.first && event.second) World::Get().ReportContact(*event.second, *event.first, event.trigger);
  }
}

std::vector<RaycastHit> Simulation::Raycast(const Ray& ray, float maxDistance) {
  std::vector<RaycastHit> hits;
  for (PhysicsBody* body : mBodies) {
    Follow(*body);
    // Bullet's error grows with the ray's length, so each body meets only the stretch that can reach it.
    btVector3 centre;
    float radius = 0;
    body->collisionShape->getBoundingSphere(centre, radius);
    const float along = glm::dot(FromBullet(body->rigid.getWorldTransform() * centre) - ray.origin, ray.direction);
    const float near = std::max(along - 2 * radius, 0.0f);
    const float far = std::min(along + 2 * radius, maxDistance);
    if (near >= far) continue;

    const btVector3 from = ToBullet(ray.origin + ray.direction * near);
    const btVector3 to = ToBullet(ray.origin + ray.direction * far);
    const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &body->rigid,
                                    body->collisionShape.get(), body->rigid.getWorldTransform(), result);
    if (!result.hasHit()) continue;
    hits.push_back({body->node, FromBullet(result.m_hitPointWorld), glm::mix(near, far, result.m_closestHitFraction)});
  }
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::vector<float> Simulation::ContactDepths() {
  std::vector<float> depths;
  for (int i = 0; i < mDispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *mDispatcher.getManifoldByIndexInternal(i);
    if (!IsSolid(manifold)) continue;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const float distance = manifold.getContactPoint(j).getDistance();
      if (distance < kTouchDistance) depths.push_back(std::max(-distance, 0.0f));
    }
  }
  return depths;
}

Mat4 Simulation::DrawnMatrix(const Node& node) const {
  if (const auto found = mBodyOfNode.find(&node); found != mBodyOfNode.end()) {
    const PhysicsBody& body = *found->second;
    const bool simulated = body.InWorld() && body.motion != PhysicsBody::Motion::Static && !body.Displaced();
    if (simulated) return body.MatrixAt(mRemainder);
  }
  const Node* parent = node.Parent();
  return parent ? DrawnMatrix(*parent) * node.LocalMatrix() : node.LocalMatrix();
}

}  // namespace pellora
