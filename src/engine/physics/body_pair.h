#pragma once

#include <array>

#include "engine/physics/body.h"
#include "engine/physics/contact_points.h"

namespace pellora {

/// Two bodies whose bounds overlap, and the points at which they touch or are about to.
class BodyPair {
 public:
  enum class Touch { Apart, Overlapping, Touching };

  BodyPair(PhysicsBody& older, PhysicsBody& younger);

  /// Brings the points up to date with where the bodies are.
  void Update();
  /// Whether the bodies have begun to touch or overlap since the last call.
  bool TakeNewTouch();

  bool IsSolid() const { return !first.trigger && !second.trigger; }
  /// Whether one body may push the other in the coming step.
  bool IsPressing() const { return manifold.getNumContacts() > 0 && IsSolid(); }

  PhysicsBody& first;
  PhysicsBody& second;
  btPersistentManifold manifold;

 private:
  /// A contact point as each body carries it.
  struct Anchor {
    btVector3 onFirst;
    btVector3 onSecond;
    /// In the first body's space.
    btVector3 normal;
    float impulse;
    btVector3 friction;
  };

  bool HasShifted(const btTransform& relative) const;
  void Search(float reach);
  void FillManifold(float reach);

  std::array<Anchor, ContactPoints::kMost> mAnchors;
  int mAnchorCount = 0;
  std::array<int, ContactPoints::kMost> mAnchorOfPoint{};
  /// The second body as seen from the first when the anchors were found, and how far that search looked.
  btTransform mSearchedPose;
  float mSearchedReach = 0;
  /// The direction that last kept the bodies apart; it most likely still does.
  btVector3 mAxis{0, 1, 0};
  Touch mReported = Touch::Apart;
};

}  // namespace pellora
