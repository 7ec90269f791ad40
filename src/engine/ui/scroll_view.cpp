#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/controls.h"

namespace pellora {
namespace {

/// Rates of decay, per second: of the speed while coasting, of the speed beyond an end, and of the gap at an end.
constexpr float kFriction = 2.5f;
constexpr float kEndFriction = 30;
constexpr float kSpringBack = 12;
/// How fast the measured speed follows the finger, per second.
constexpr float kSpeedTracking = 20;
/// Canvas units a second below which the content stops, and canvas units from an end within which it rests there.
constexpr float kRestSpeed = 5;
constexpr float kRestGap = 0.25f;
/// The share of a drag beyond an end that the content follows at first.
constexpr float kGive = 0.55f;
/// Canvas units that a notch of the wheel scrolls.
constexpr float kWheelStep = 110;
/// The speed that the wheel gives a row, in wheel steps a second.
constexpr float kWheelFling = 8;

/// How far the content follows a pull beyond an end: ever less, and never the length of the view.
float Resisted(float pull, float viewLength) {
  return pull * kGive / (1 + std::abs(pull) * kGive / std::max(viewLength, 1.0f));
}

}  // namespace

Rect ScrollView::Range() const {
  const Rect view = node().LocalRect();
  const Node& parent = *content->Parent();
  const auto inParent = [&](Vec2 point) { return Vec2(parent.ToLocal(node().ToWorld({point, 0}))); };
  // The direct way holds even while the view is scaled to nothing.
  const Rect window = &parent == &node() ? view : Rect{inParent(view.min), inParent(view.max)};

  const Rect rect = content->LocalRect();
  const Vec2 scale = content->LocalScale();
  const Vec2 anchor = Vec2(content->LocalPosition()) - content->AnchoredPosition();
  // Content that is smaller than the view rests against the side that its pivot is on.
  const Vec2 spare = glm::max(window.Size() - rect.Size() * scale, 0.0f);
  const Vec2 highest = window.min - anchor - rect.min * scale + spare * content->Pivot();
  return {highest - glm::max(rect.Size() * scale - window.Size(), 0.0f), highest};
}

Vec2 ScrollView::Confined(Vec2 position) const {
  if (!bounded) return position;
  const Rect range = Range();
  for (const int axis : {0, 1}) {
    if (Axes()[axis] > 0 && range.min[axis] <= range.max[axis]) {
      position[axis] = std::clamp(position[axis], range.min[axis], range.max[axis]);
    }
  }
  return position;
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 normalized{0, 1};
  if (!content) return normalized;
  const Rect range = Range();
  for (const int axis : {0, 1}) {
    const float length = range.Size()[axis];
    if (length > kRestGap) normalized[axis] = (range.max[axis] - content->AnchoredPosition()[axis]) / length;
  }
  return normalized;
}

void ScrollView::OnEnable() {
  if (content) mLastPosition = content->AnchoredPosition();
}

void ScrollView::OnDisable() {
  velocity = {0, 0};
  if (std::exchange(mDragging, false)) dragEnded();
}

bool ScrollView::Follows(Vec2 direction) const {
  return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::OnBeginDrag(const Pointer&) {
  if (!content) return;
  mDragging = true;
  const Vec2 position = content->AnchoredPosition();
  mPulledTo = Confined(position) + (position - Confined(position)) / kGive;
  dragBegan();
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (!mDragging || !content) return;
  const Vec2 scale = content->Parent()->WorldScale();
  if (scale.x == 0 || scale.y == 0) return;
  mPulledTo += pointer.delta / scale * Axes();
  const Vec2 inside = Confined(mPulledTo);
  const Vec2 pull = mPulledTo - inside;
  content->SetAnchoredPosition(inside + Vec2(Resisted(pull.x, node().Size().x), Resisted(pull.y, node().Size().y)));
}

void ScrollView::OnEndDrag(const Pointer&) {
  if (!std::exchange(mDragging, false)) return;
  mJustReleased = true;
  dragEnded();
}

void ScrollView::OnWheel(float notches) {
  if (!content || mDragging) return;
  const Vec2 step = notches * kWheelStep * (vertical ? Vec2(0, -1) : Axes());
  if (vertical) {
    content->SetAnchoredPosition(Confined(content->AnchoredPosition() + step));
  } else if (inertia) {
    // A row coasts instead, so that whatever snaps it into place can wait for it to slow down.
    velocity += step * kWheelFling;
  }
}

void ScrollView::Coast(float seconds) {
  if (!inertia) velocity = {0, 0};
  velocity *= Axes();
  Vec2 position = content->AnchoredPosition() + velocity * seconds;
  const Vec2 inside = Confined(position);
  for (const int axis : {0, 1}) {
    const float gap = position[axis] - inside[axis];
    velocity[axis] *= std::exp(-(gap == 0 ? kFriction : kEndFriction) * seconds);
    if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
    position[axis] = inside[axis] + (std::abs(gap) < kRestGap ? 0 : gap * std::exp(-kSpringBack * seconds));
  }
  if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  const Vec2 step = content->AnchoredPosition() - mLastPosition;
  const bool released = std::exchange(mJustReleased, false);
  if (mDragging || (released && step != Vec2(0))) {
    if (inertia) velocity = glm::mix(step / seconds, velocity, std::exp(-kSpeedTracking * seconds));
  } else if (step == Vec2(0)) {
    Coast(seconds);
  } else if (velocity == mLastVelocity) {
    // Somebody else is moving the content, and gave it no speed: leave it to them.
    velocity = {0, 0};
  }

  mLastVelocity = velocity;
  const Vec2 position = content->AnchoredPosition();
  if (std::exchange(mLastPosition, position) != position) moved(NormalizedPosition());
}

}  // namespace pellora
