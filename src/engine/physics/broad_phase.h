#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/body_pair.h"

namespace pellora {

/// Keeps a BodyPair for every two bodies whose bounds overlap and of which one is dynamic.
class BroadPhase final : private btOverlappingPairCallback {
 public:
  BroadPhase();

  void Insert(PhysicsBody& body);
  /// Wakes what the body held up.
  void Erase(PhysicsBody& body);
  /// Makes the body's bounds cover its coming step.
  void Track(PhysicsBody& body);
  /// Drops some of the pairs whose bounds have parted.
  void Prune() { mTree.calculateOverlappingPairs(nullptr); }

  /// In the order in which their bodies entered the simulation.
  const std::vector<std::unique_ptr<BodyPair>>& Pairs() const { return mPairs; }

 private:
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
  void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher*) override;
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}

  std::vector<std::unique_ptr<BodyPair>>::iterator PlaceOf(const PhysicsBody& older, const PhysicsBody& younger);

  btDbvtBroadphase mTree;
  std::vector<std::unique_ptr<BodyPair>> mPairs;
};

}  // namespace pellora
