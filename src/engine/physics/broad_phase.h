#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/body_pair.h"

namespace pellora {

/// Keeps a BodyPair for every two bodies whose bounds overlap and of which one is dynamic.
///
/// Bounds are swept along the table's depth, where a pile is longest, and each body keeps the pairs in which it is the
/// older, in the order of the younger's entry. A pile at rest changes no bounds and costs nothing.
class BroadPhase {
 public:
  BroadPhase();
  ~BroadPhase();

  void Insert(PhysicsBody& body);
  /// Wakes what the body held up.
  void Erase(PhysicsBody& body);
  /// Makes the body's bounds cover its coming step.
  void Track(PhysicsBody& body);
  /// Brings the pairs up to date with the bounds. It drops the pairs whose bounds have parted, waking what they held
  /// up.
  void Prune();

  /// In the order in which their bodies entered the simulation.
  const std::vector<BodyPair*>& Pairs() const { return mPairs; }

 private:
  struct Entry;
  struct Swept {
    std::array<float, 3> min;
    std::array<float, 3> max;
    int slot;
    int serial;
    bool dynamic;
  };

  void Pair(Entry& older, std::vector<PhysicsBody*>& younger);

  /// Indexed by the bodies' `slot`; an empty one has no body.
  std::vector<Entry> mEntries;
  std::vector<int> mFreeSlots;
  /// Slots by the near end of their bounds, as at the last sweep.
  std::vector<int> mByDepth;
  std::vector<Swept> mSwept;
  /// During a sweep: the slots of the older and the younger body of each two whose bounds overlap.
  std::vector<std::pair<int, int>> mOverlaps;
  /// Slots by their bodies' serials.
  std::vector<int> mBySerial;
  std::vector<BodyPair*> mPairs;
  /// Some bounds have changed since the last sweep.
  bool mStale = false;
};

}  // namespace pellora
