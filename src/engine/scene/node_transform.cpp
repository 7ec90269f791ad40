/*
 * Works out where a node is from its own offset, rotation and scale and those of its ancestors.
 * World values are not stored: each query climbs the parent chain, so moving a parent needs no
 * update of its children. The position, rotation and scale setters end in Moved, whose stamp shows
 * that a pose changed.
 */
#include <algorithm>

#include "engine/scene/node.h"

namespace pellora {
namespace {

/// Only ever compared for change, so it need not restart with a run.
uint64_t gLastPoseStamp = 0;

}  // namespace

void Node::Moved() { mPoseStamp = ++gLastPoseStamp; }

// The counter is shared by all nodes, so a new change up the chain beats the older stamps: with
// child 7 and parent 5, moving the parent gives it 8, and the child answers 8.
uint64_t Node::PoseStamp() const { return mParent ? std::max(mPoseStamp, mParent->PoseStamp()) : mPoseStamp; }

Vec2 Node::AnchorPoint() const {
  if (!mParent) return {0, 0};
  // Anchors are fractions of the parent's rectangle. Both at 1 in a 200 wide parent with pivot 0.5
  // give (1 - 0.5) * 200 = 100.
  const Vec2 fromParentPivot = glm::mix(mAnchorMin, mAnchorMax, mPivot) - mParent->mPivot;
  return fromParentPivot == Vec2(0) ? fromParentPivot : fromParentPivot * mParent->Size();
}

Vec3 Node::LocalPosition() const { return mOffset + Vec3(AnchorPoint(), 0); }

void Node::SetLocalPosition(Vec3 position) {
  mOffset = position - Vec3(AnchorPoint(), 0);
  Moved();
}

void Node::SetLocalRotation(Quat rotation) {
  mRotation = rotation;
  Moved();
}

void Node::SetLocalScale(Vec3 scale) {
  mScale = scale;
  Moved();
}

Vec3 Node::Position() const { return ToWorld({0, 0, 0}); }
void Node::SetPosition(Vec3 position) { SetLocalPosition(mParent ? mParent->ToLocal(position) : position); }
Quat Node::Rotation() const { return mParent ? mParent->Rotation() * mRotation : mRotation; }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(mParent ? glm::conjugate(mParent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const { return mParent ? mParent->WorldScale() * mScale : mScale; }

Mat4 Node::LocalMatrix() const {
  Mat4 matrix = glm::mat4_cast(mRotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= mScale[axis];
  matrix[3] = Vec4(LocalPosition(), 1);
  return matrix;
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
  const Vec3 inParent = LocalPosition() + mRotation * (mScale * localPoint);
  return mParent ? mParent->ToWorld(inParent) : inParent;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = mParent ? mParent->ToLocal(worldPoint) : worldPoint;
  // Undoes ToWorld in reverse order, so no scale on the chain may be zero.
  return glm::conjugate(mRotation) * (inParent - LocalPosition()) / mScale;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  mAnchorMin = min;
  mAnchorMax = max;
}

void Node::SetPivot(Vec2 pivot) { mPivot = pivot; }

void Node::SetAnchoredPosition(Vec2 position) {
  mOffset = Vec3(position, mOffset.z);
  Moved();
}

Vec2 Node::Size() const {
  if (!mParent || mAnchorMin == mAnchorMax) return mSizeDelta;
  return mSizeDelta + (mAnchorMax - mAnchorMin) * mParent->Size();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  mSizeDelta = max - min;
  // Stretch with an inset of 10 gets a size delta of -20, so a 200 wide parent leaves 180; with
  // pivot 0.5 the offset is 10 - 10 = 0.
  SetAnchoredPosition(min + mSizeDelta * mPivot);
}

void Node::Stretch(Vec2 inset) {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets(inset, -inset);
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size * mPivot, size * (1.0f - mPivot)};
}

}  // namespace pellora
