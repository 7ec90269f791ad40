#include "engine/physics/body_pair.h"

#include <algorithm>

namespace pellora {
namespace {

/// Points within this many units, plus the way that the bodies can go in a step, are handed to the solver. It lets a
/// gap close but no more, so nothing passes through a thin piece.
constexpr float kSolverReach = 0.004f;
/// Units that one body may shift against the other before their points are searched anew.
constexpr float kReuseShift = 0.012f;
/// How many times over a turn counts towards that shift. A rim rolls off its old contact point and sinks in, and being
/// lifted out again would keep a leaning coin rocking.
constexpr float kTurnWeight = 4;

}  // namespace

void BodyPair::UpdateMoved() {
  const float approach = first.motion.velocity.distance(second.motion.velocity) + first.rimSpeed + second.rimSpeed;
  const float reach = kSolverReach + approach * Time::kFixedDelta;
  const float margins = first.core.margin + second.core.margin;
  if (mAnchorCount == 0 && GapAlong(first.core, second.core, mAxis) > margins + reach) return;

  const bool wasPressing = IsPressing();
  const Pose relative{FromBullet(first.core.ToLocal(second.core.centre)),
                      glm::conjugate(first.pose.rotation) * second.pose.rotation};
  if (reach > mSearchedReach || relative.DistanceTo(mSearchedPose, second.radius * kTurnWeight) > kReuseShift) {
    mSearchedPose = relative;
    mSearchedReach = reach + kReuseShift;
    Search(margins + mSearchedReach);
  }
  FollowAnchors(reach);

  if (!wasPressing && !IsPressing()) return;
  if (first.disturbs) second.Wake();
  if (second.disturbs) first.Wake();
}

void BodyPair::Search(float reach) {
  const ContactPoints found = FindContactPoints(first.core, second.core, reach);
  std::array<Contact, ContactPoints::kMost> contacts;
  for (size_t i = 0; i < found.count; ++i) {
    const auto& [position, normal, gap] = found.points[i];
    mAnchors[i] = {first.core.ToLocal(position - normal * (gap / 2 - first.core.margin)),
                   second.core.ToLocal(position + normal * (gap / 2 - second.core.margin)),
                   first.core.DirectionToLocal(normal)};
    contacts[i] = {.position = position, .friction = first.friction * second.friction};
  }
  // The solver starts from the last step's impulses, so each is handed to the nearest new contact.
  for (const Contact& old : Contacts()) {
    const auto distance = [&](const Contact& contact) { return contact.position.distance2(old.position); };
    std::ranges::min_element(contacts.begin(), contacts.begin() + found.count, {}, distance)->impulse += old.impulse;
  }
  mContacts = contacts;
  mAnchorCount = found.count;
  mAxis = found.axis;
  if (mAnchorCount == 0) mReported = Touch::Apart;
}

void BodyPair::FollowAnchors(float reach) {
  mContactCount = 0;
  for (size_t i = 0; i < mAnchorCount; ++i) {
    Contact& contact = mContacts[i];
    contact.position = second.core.ToWorld(mAnchors[i].onSecond);
    contact.normal = first.core.DirectionToWorld(mAnchors[i].normalOnFirst);
    contact.gap = contact.normal.dot(contact.position - first.core.ToWorld(mAnchors[i].onFirst));
    if (contact.gap > reach || !IsSolid()) contact.impulse.setZero();
    if (contact.gap > reach) continue;
    if (i != mContactCount) {
      std::swap(mAnchors[i], mAnchors[mContactCount]);
      std::swap(contact, mContacts[mContactCount]);
    }
    ++mContactCount;
  }
}

bool BodyPair::TakeNewTouch() {
  const Touch touch = IsSolid() ? Touch::Touching : Touch::Overlapping;
  if (touch == mReported || std::ranges::none_of(Contacts(), &Contact::Touches)) return false;
  mReported = touch;
  return true;
}

}  // namespace pellora
