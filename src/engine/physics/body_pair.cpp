#include "engine/physics/body_pair.h"

#include <algorithm>

namespace pellora {
namespace {

/// Shapes closer than this many units touch.
constexpr float kTouchDistance = 0.002f;
/// Points within this many units, plus the way that the bodies can go in a step, are handed to the solver. It lets a
/// gap close but no more, so nothing passes through a thin piece.
constexpr float kSolverReach = 0.004f;
/// Units that one body may shift against the other before their points are searched anew.
constexpr float kReuseShift = 0.012f;

}  // namespace

BodyPair::BodyPair(PhysicsBody& older, PhysicsBody& younger) : first(older), second(younger) {
  manifold.setBodies(&second.rigid, &first.rigid);
  manifold.setContactProcessingThreshold(BT_LARGE_FLOAT);
}

void BodyPair::Update() {
  if (!first.moved && !second.moved) return;
  const bool wasPressing = IsPressing();
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    mAnchors[mAnchorOfPoint[i]].impulse = manifold.getContactPoint(i).m_appliedImpulse;
  }

  const float approach = (first.rigid.getLinearVelocity() - second.rigid.getLinearVelocity()).length();
  const float reach = kSolverReach + (approach + first.rimSpeed + second.rimSpeed) * Time::kFixedDelta;
  const float margins = first.core.margin + second.core.margin;
  if (mAnchorCount == 0 && GapAlong(first.core, second.core, mAxis) > margins + reach) return;

  const btTransform relative = first.rigid.getWorldTransform().inverseTimes(second.rigid.getWorldTransform());
  if (reach > mSearchedReach || HasShifted(relative)) {
    mSearchedPose = relative;
    mSearchedReach = reach + kReuseShift;
    Search(margins + mSearchedReach);
  }
  FillManifold(reach);

  if (!wasPressing && !IsPressing()) return;
  if (first.disturbs) second.Wake();
  if (second.disturbs) first.Wake();
}

bool BodyPair::HasShifted(const btTransform& relative) const {
  const btMatrix3x3 turn = relative.getBasis() - mSearchedPose.getBasis();
  const float squaredAngle = (turn[0].length2() + turn[1].length2() + turn[2].length2()) / 2;
  const float squaredShift = relative.getOrigin().distance2(mSearchedPose.getOrigin());
  return squaredShift + squaredAngle * second.radius * second.radius > kReuseShift * kReuseShift;
}

void BodyPair::Search(float reach) {
  const ContactPoints found = FindContactPoints(first.core, second.core, reach);
  const btTransform& firstPose = first.rigid.getWorldTransform();
  const btTransform& secondPose = second.rigid.getWorldTransform();
  std::array<Anchor, ContactPoints::kMost> anchors;
  for (int i = 0; i < found.count; ++i) {
    const auto& [position, normal, gap] = found.points[i];
    anchors[i] = {firstPose.invXform(position - normal * (gap / 2 - first.core.margin)),
                  secondPose.invXform(position + normal * (gap / 2 - second.core.margin)),
                  normal * firstPose.getBasis(), 0, {0, 0, 0}};
  }
  // The solver starts from the last step's forces, so each is handed to the nearest new point.
  for (int i = 0; i < mAnchorCount && found.count > 0; ++i) {
    const Anchor& old = mAnchors[i];
    Anchor& heir = *std::ranges::min_element(anchors.begin(), anchors.begin() + found.count, {},
                                             [&](const Anchor& a) { return a.onSecond.distance2(old.onSecond); });
    heir.impulse += old.impulse;
  }
  mAnchors = anchors;
  mAnchorCount = found.count;
  mAxis = found.axis;
}

void BodyPair::FillManifold(float reach) {
  const btTransform& firstPose = first.rigid.getWorldTransform();
  int count = 0;
  for (int i = 0; i < mAnchorCount; ++i) {
    Anchor& anchor = mAnchors[i];
    const btVector3 onFirst = firstPose * anchor.onFirst;
    const btVector3 onSecond = second.rigid.getWorldTransform() * anchor.onSecond;
    const btVector3 normal = firstPose.getBasis() * anchor.normal;
    const float distance = normal.dot(onSecond - onFirst);
    if (distance > reach) {
      anchor.impulse = 0;
      continue;
    }
    mAnchorOfPoint[count] = i;
    btManifoldPoint& point = manifold.getContactPoint(count++);
    point.m_positionWorldOnA = onSecond;
    point.m_positionWorldOnB = onFirst;
    point.m_normalWorldOnB = normal;
    point.m_distance1 = distance;
    point.m_appliedImpulse = anchor.impulse;
    point.m_combinedFriction = first.rigid.getFriction() * second.rigid.getFriction();
    point.m_combinedRestitution = point.m_combinedRollingFriction = point.m_combinedSpinningFriction = 0;
  }
  manifold.setNumContacts(count);
}

bool BodyPair::TakeNewTouch() {
  if (mAnchorCount == 0) mReported = Touch::Apart;
  const Touch touch = IsSolid() ? Touch::Touching : Touch::Overlapping;
  if (touch == mReported) return false;
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    if (point.getDistance() < kTouchDistance || point.getAppliedImpulse() > 0) {
      mReported = touch;
      return true;
    }
  }
  return false;
}

}  // namespace pellora
