/*
 * Advances all enabled bodies by one fixed step and answers queries about them. A step first
 * brings each body to its object's transform, then updates the pairs, decides who sleeps, solves
 * velocities, moves the bodies and reports new touches. Each stage feeds the next through shared
 * state: the pair lists, and the index and sleep flag of each body. Bodies are listed at once when
 * added but enter the broad phase through Follow, which rays call too.
 */
#include "engine/physics/simulation.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace pellora {
namespace {

// Refs, because the handler of one event may destroy the objects of a later one.
struct ContactEvent {
  Ref<Node> first;
  Ref<Node> second;
  bool trigger;
};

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
  // A body disabled before any step or ray needed it was never put into the broad phase.
  if (body.InWorld()) mBroadPhase.Erase(body);
  std::erase(mBodies, &body);
  mBodyOfNode.erase(body.node);
}

void Simulation::Follow(PhysicsBody& body) {
  if (body.InWorld()) {
    // A body in the world has three cases: left alone when it is in place, moved by a jump, or,
    // when its scale changed, taken out and configured anew like a fresh one.
    if (!body.Displaced()) return;
    if (!body.Rescaled()) return body.Jump();
    mBroadPhase.Erase(body);
  }
  body.Configure();
  body.Jump();
  mBroadPhase.Insert(body);
  // Comes after the jump, since saved motion replaces the jolt of arriving.
  body.TakeUpSavedMotion();
}

void Simulation::BeginFrame(int steps, float remainder) {
  mStepsLeft = steps;
  mRemainder = remainder;
}

void Simulation::Step() {
  // After BeginFrame(3, r) the steps see 3, 2 and 1; a further step without a new frame still sees
  // 1.
  const int stepsLeft = std::max(mStepsLeft--, 1);
  for (PhysicsBody* body : mBodies) {
    Follow(*body);
    body->BeginStep(stepsLeft);
    if (body->moved) mBroadPhase.Track(*body);
  }
  UpdateContacts();
  SortOutSleepers();
  Solve();
  for (PhysicsBody* body : mBodies) body->EndStep();
  mSolver.Calm();
  // Last, because handlers may enable or remove colliders, which would change mBodies under the
  // loops above.
  ReportNewContacts();
}

void Simulation::UpdateContacts() {
  mBroadPhase.Prune();
  mNear.clear();
  mPressing.clear();
  for (BodyPair* pair : mBroadPhase.Pairs()) {
    pair->Update();
    if (!pair->Contacts().empty()) mNear.push_back(pair);
    if (pair->IsPressing()) mPressing.push_back(pair);
  }
}

/// Bodies that press on each other form an island, which sleeps while all of them are drowsy.
void Simulation::SortOutSleepers() {
  int count = 0;
  // Numbered afresh in every step, since adding and removing bodies shifts the list; the solver
  // relies on these indices staying below the body count.
  for (PhysicsBody* body : mBodies) body->index = count++;
  mIslands.reset(count);
  for (const BodyPair* pair : mPressing) {
    // Only dynamic bodies join islands. Otherwise all piles on one floor would be a single island,
    // and one restless box would keep them all awake.
    if (pair->first.IsDynamic() && pair->second.IsDynamic()) mIslands.unite(pair->first.index, pair->second.index);
  }
  std::vector<char> restless(count);
  // One flag for each island, kept at its root: if one box of a stack of three is not drowsy, all
  // three stay awake.
  for (const PhysicsBody* body : mBodies) restless[mIslands.find(body->index)] |= !body->IsDrowsy();
  for (PhysicsBody* body : mBodies) {
    if (!body->IsDynamic()) continue;
    body->asleep = !restless[mIslands.find(body->index)];
    if (!body->asleep) continue;
    // Sleepers may lose their contacts in Solve, so any velocity left over would have nothing to
    // hold it back.
    body->motion.velocity.setZero();
    body->motion.spin.setZero();
  }
}

void Simulation::Solve() {
  for (PhysicsBody* body : mBodies) {
    if (body->IsAwake()) body->ApplyGravityAndDrag();
  }
  // Gravity is already in the velocities, so the contacts can cancel it within this step. mNear
  // keeps the pairs dropped here, and their new touches are still reported.
  std::erase_if(mPressing, [](const BodyPair* pair) { return !pair->first.IsAwake() && !pair->second.IsAwake(); });
  mSolver.Solve(mPressing, mBodies.size());
}

void Simulation::ReportNewContacts() {
  std::vector<ContactEvent> events;
  for (BodyPair* pair : mNear) {
    if (pair->TakeNewTouch()) events.push_back({pair->first.node, pair->second.node, !pair->IsSolid()});
  }
  for (const ContactEvent& event : events) {
    if (event.first && event.second) World::Get().ReportContact(*event.first, *event.second, event.trigger);
    // Asked again, since the first handler may have destroyed either object.
    if (event.first && event.second) World::Get().ReportContact(*event.second, *event.first, event.trigger);
  }
}

std::vector<RaycastHit> Simulation::Raycast(const Ray& ray, float maxDistance) {
  std::vector<RaycastHit> hits;
  btCollisionObject unused;
  for (PhysicsBody* body : mBodies) {
    Follow(*body);
    // Bullet's error grows with the ray's length, so each body meets only the stretch that can reach it.
    const float along = glm::dot(body->pose.position - ray.origin, ray.direction);
    // For a body 50 along the ray with radius 1, the stretch is 48 to 52, and a hit at fraction
    // 0.25 lies at distance 49. One 5 behind the origin gives near 0 and far -3, and is skipped.
    // The direction must have unit length for these to be distances.
    const float near = std::max(along - 2 * body->radius, 0.0f);
    const float far = std::min(along + 2 * body->radius, maxDistance);
    if (near >= far) continue;

    const btVector3 from = ToBullet(ray.origin + ray.direction * near);
    const btVector3 to = ToBullet(ray.origin + ray.direction * far);
    const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &unused, body->core.shape,
                                    body->core.Placement({0, 0, 0}), result);
    if (!result.hasHit()) continue;
    hits.push_back({body->node, FromBullet(result.m_hitPointWorld), glm::mix(near, far, result.m_closestHitFraction)});
  }
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::vector<float> Simulation::ContactDepths() {
  std::vector<float> depths;
  for (BodyPair* pair : mBroadPhase.Pairs()) {
    if (!pair->IsSolid()) continue;
    for (const Contact& contact : pair->Contacts()) {
      // A gap of -0.02 is a depth of 0.02; a small positive gap that still counts as touching
      // gives 0.
      if (contact.gap < Contact::kTouchDistance) depths.push_back(std::max(-contact.gap, 0.0f));
    }
  }
  return depths;
}

Mat4 Simulation::DrawnMatrix(const Node& node) const {
  if (const auto found = mBodyOfNode.find(&node); found != mBodyOfNode.end()) {
    const PhysicsBody& body = *found->second;
    // A displaced body is drawn by its transform, because no step has taken up the change yet.
    const bool simulated = body.InWorld() && body.type != PhysicsBody::Type::Static && !body.Displaced();
    if (simulated) return body.MatrixAt(mRemainder);
  }
  const Node* parent = node.Parent();
  // Goes up through the drawn matrices, not the plain transforms, so a child moves smoothly with a
  // simulated parent.
  return parent ? DrawnMatrix(*parent) * node.LocalMatrix() : node.LocalMatrix();
}

}  // namespace pellora
