#pragma once

#include <BulletCollision/CollisionDispatch/btUnionFind.h>

#include <unordered_map>
#include <vector>

#include "engine/physics/broad_phase.h"
#include "engine/physics/contact_solver.h"

namespace pellora {

/// The run's simulation: the bodies of the colliders that are enabled.
class Simulation {
 public:
  static Simulation& Get();

  /// The body enters the world when it is next needed, by when its object is complete and in place.
  void Add(PhysicsBody& body);
  void Remove(PhysicsBody& body);
  /// Brings a body to where code has put its object.
  void Follow(PhysicsBody& body);

  void BeginFrame(int steps, float remainder);
  void Step();

  std::vector<RaycastHit> Raycast(const Ray& ray, float maxDistance);
  std::vector<float> ContactDepths();
  Mat4 DrawnMatrix(const Node& node) const;

 private:
  void UpdateContacts();
  void SortOutSleepers();
  void Solve();
  void ReportNewContacts();

  BroadPhase mBroadPhase;
  btUnionFind mIslands;
  ContactSolver mSolver;

  std::vector<PhysicsBody*> mBodies;
  /// During a step: the pairs that have contacts, and those of them that are solid.
  std::vector<BodyPair*> mNear;
  std::vector<BodyPair*> mPressing;
  std::unordered_map<const Node*, const PhysicsBody*> mBodyOfNode;
  int mLastSerial = 0;
  int mStepsLeft = 0;
  float mRemainder = 0;
};

}  // namespace pellora
