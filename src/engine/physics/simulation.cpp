#include "engine/physics/simulation.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace pellora {
namespace {

struct ContactEvent {
  Ref<Node> first;
  Ref<Node> second;
  bool trigger;
};

bool IsDynamic(const PhysicsBody& body) { return body.motion == PhysicsBody::Motion::Dynamic; }
bool IsAwake(const PhysicsBody& body) { return IsDynamic(body) && !body.asleep; }

}  // namespace

Simulation& Simulation::Get() {
  static RunLocal<Simulation> simulation;
  return *simulation;
}

void Simulation::Add(PhysicsBody& body) {
  body.serial = ++mLastSerial;
  mBodies.push_back(&body);
  mBodyOfNode[body.node] = &body;
}

void Simulation::Remove(PhysicsBody& body) {
  if (body.InWorld()) mBroadPhase.Erase(body);
  std::erase(mBodies, &body);
  mBodyOfNode.erase(body.node);
}

void Simulation::Follow(PhysicsBody& body) {
  if (body.InWorld()) {
    if (!body.Displaced()) return;
    if (!body.Rescaled()) return body.Jump();
    mBroadPhase.Erase(body);
  }
  body.Configure();
  body.Jump();
  mBroadPhase.Insert(body);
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
    if (body->moved) mBroadPhase.Track(*body);
  }
  mBroadPhase.Prune();
  for (const auto& pair : mBroadPhase.Pairs()) pair->Update();
  SortOutSleepers();
  Solve();
  for (PhysicsBody* body : mBodies) body->EndStep();
  ReportNewContacts();
}

/// Bodies that press on each other form an island, which sleeps while all of them are drowsy.
void Simulation::SortOutSleepers() {
  int count = 0;
  for (PhysicsBody* body : mBodies) body->index = count++;
  mIslands.reset(count);
  for (const auto& pair : mBroadPhase.Pairs()) {
    if (pair->IsPressing() && IsDynamic(pair->first) && IsDynamic(pair->second)) {
      mIslands.unite(pair->first.index, pair->second.index);
    }
  }
  std::vector<char> restless(count);
  for (const PhysicsBody* body : mBodies) restless[mIslands.find(body->index)] |= !body->IsDrowsy();
  for (PhysicsBody* body : mBodies) {
    if (!IsDynamic(*body)) continue;
    body->asleep = !restless[mIslands.find(body->index)];
    if (!body->asleep) continue;
    body->rigid.setLinearVelocity({0, 0, 0});
    body->rigid.setAngularVelocity({0, 0, 0});
  }
}

void Simulation::Solve() {
  std::vector<btCollisionObject*> bodies;
  for (PhysicsBody* body : mBodies) {
    if (!IsAwake(*body)) continue;
    body->ApplyGravityAndDrag();
    bodies.push_back(&body->rigid);
  }
  std::vector<btPersistentManifold*> manifolds;
  for (const auto& pair : mBroadPhase.Pairs()) {
    if (pair->IsPressing() && (IsAwake(pair->first) || IsAwake(pair->second))) manifolds.push_back(&pair->manifold);
  }
  btContactSolverInfo info;
  info.m_timeStep = Time::kFixedDelta;
  mSolver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(), static_cast<int>(manifolds.size()), nullptr, 0, info, nullptr, nullptr);
}

void Simulation::ReportNewContacts() {
  std::vector<ContactEvent> events;
  for (const auto& pair : mBroadPhase.Pairs()) {
    if (pair->TakeNewTouch()) events.push_back({pair->first.node, pair->second.node, !pair->IsSolid()});
  }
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
  for (const auto& pair : mBroadPhase.Pairs()) {
    const btPersistentManifold& manifold = pair->manifold;
    if (!pair->IsSolid()) continue;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const float distance = manifold.getContactPoint(j).getDistance();
      if (distance < 0.002f) depths.push_back(std::max(-distance, 0.0f));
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
