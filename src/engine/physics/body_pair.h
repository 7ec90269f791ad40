#pragma once

#include <array>
#include <span>

#include "engine/physics/body.h"

namespace pellora {

/// A point at which two bodies touch, or may within a step.
struct Contact {
  /// Shapes closer than this many units touch.
  static constexpr float kTouchDistance = 0.002f;

  btVector3 position{0, 0, 0};
  /// From the first body to the second.
  btVector3 normal{0, 1, 0};
  /// What the first body gave the second here in the last step.
  btVector3 impulse{0, 0, 0};
  /// Negative where the shapes overlap.
  float gap = 0;
  float friction = 0;

  bool Touches() const { return gap < kTouchDistance || !impulse.isZero(); }
};

/// Two bodies whose bounds overlap, and their contacts.
class BodyPair {
 public:
  BodyPair(PhysicsBody& older, PhysicsBody& younger) : first(older), second(younger) {}

  /// Brings the contacts up to date with where the bodies are.
  void Update() {
    if (first.moved || second.moved) UpdateMoved();
  }
  std::span<Contact> Contacts() { return {mContacts.data(), mContactCount}; }
  /// Whether the bodies have begun to touch or overlap since the last call.
  bool TakeNewTouch();

  bool IsSolid() const { return !first.trigger && !second.trigger; }
  /// Whether one body may push the other in the coming step.
  bool IsPressing() const { return mContactCount > 0 && IsSolid(); }

  PhysicsBody& first;
  PhysicsBody& second;

 private:
  enum class Touch { Apart, Overlapping, Touching };

  /// A contact as each body carries it, in its own space.
  struct Anchor {
    btVector3 onFirst;
    btVector3 onSecond;
    btVector3 normalOnFirst;
  };

  void UpdateMoved();
  void Search(float reach);
  void FollowAnchors(float reach);

  Touch mReported = Touch::Apart;
  /// The anchors that are near enough to matter come first, each with the contact of the same index.
  size_t mContactCount = 0;
  size_t mAnchorCount = 0;
  /// The direction that last kept the bodies apart; it most likely still does.
  btVector3 mAxis{0, 1, 0};
  /// How far the last search looked, and the second body as seen from the first at that time.
  float mSearchedReach = 0;
  Pose mSearchedPose;
  std::array<Anchor, ContactPoints::kMost> mAnchors;
  std::array<Contact, ContactPoints::kMost> mContacts;
};

}  // namespace pellora
