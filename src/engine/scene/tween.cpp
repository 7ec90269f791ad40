/*
 * Changes values over time for targets that may die in the meantime. The functions in the tween
 * namespace hand the TweenPlayer two nested closures: the outer one reads the starting value when
 * the delay is over, the inner one sets the value at each step. An Advance pass steps the live
 * tweens, then drops those whose mTargetLife has expired, which is how death, Kill and completion
 * all end a tween.
 */
#include "engine/scene/tween.h"

#include <cmath>

#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace pellora {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  // Negative until t reaches about 0.63: at 0.5 it is 0.25 * (1.35 - 1.70) = -0.088, a pull back
  // before the move.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InOutElastic(float t) {
  constexpr float kPeriod = 0.45f;
  const float fromMiddle = 2 * t - 1;
  // The swing is widest in the middle, where it is 1 / 2, so both halves meet at 0.5.
  const float swing = std::exp2(-10 * std::abs(fromMiddle)) * std::cos(fromMiddle * 2 * kPi / kPeriod) / 2;
  return fromMiddle < 0 ? swing : 1 - swing;
}

/// Moves one axis of a position and leaves the others to whoever else moves them.
Tween& MoveAxis(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), int axis, float to, float seconds) {
  return tween::Start(node, seconds, [=, &node] {
    return [=, &node, from = (node.*get)()[axis]](float t) {
      // Read anew at each step, so a tween on another axis of the same node keeps its effect.
      Vec3 position = (node.*get)();
      position[axis] = std::lerp(from, to, t);
      (node.*set)(position);
    };
  });
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are set exactly, because the elastic curve does not quite reach 0 and 1 by itself.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(1 - t);
    case Ease::InOutElastic: return InOutElastic(t);
  }
  return t;
}

Tween::Tween(const Object& target, float seconds, Begin begin)
    : mTarget(&target), mTargetLife(target.Life()), mBegin(std::move(begin)), mSeconds(seconds) {}

Tween& Tween::With(Ease ease) {
  mEase = ease;
  return *this;
}

Tween& Tween::Delay(float seconds) {
  mDelay = seconds;
  return *this;
}

Tween& Tween::Unscaled() {
  mUnscaled = true;
  return *this;
}

Tween& Tween::Id(const Object& id) {
  mId = &id;
  return *this;
}

Tween& Tween::OnComplete(const Object& owner, Action action) {
  if (action) mOnComplete = owner.Guarded(std::move(action));
  return *this;
}

TweenPlayer& TweenPlayer::Get() {
  static RunLocal<TweenPlayer> player;
  return *player;
}

// Each tween has its own allocation, so the returned reference survives growth of the list.
Tween& TweenPlayer::Add(std::unique_ptr<Tween> tween) { return *mTweens.emplace_back(std::move(tween)); }

void TweenPlayer::Kill(const Object& targetOrId) {
  for (const auto& tween : mTweens) {
    // Only marks the tween. Erasing here would shift the list under an Advance pass whose callback
    // called Kill.
    if (tween->mTarget == &targetOrId || tween->mId == &targetOrId) tween->mTargetLife.reset();
  }
}

void TweenPlayer::Advance() {
  // A tween that a completion starts takes its first step in the next frame.
  // NOLINTNEXTLINE(modernize-loop-convert): a completion may start tweens, which adds to the list.
  for (size_t i = 0, count = mTweens.size(); i < count; ++i) {
    Tween& tween = *mTweens[i];
    if (!tween.mTargetLife.expired()) World::Protect([&] { Advance(tween); });
  }
  std::erase_if(mTweens, [](const auto& tween) { return tween->mTargetLife.expired(); });
}

void TweenPlayer::Advance(Tween& tween) {
  tween.mElapsed += tween.mUnscaled ? Time::UnscaledDelta() : Time::Delta();
  const double running = tween.mElapsed - tween.mDelay;
  if (running < -kTimeTolerance) return;

  const bool done = running >= tween.mSeconds - kTimeTolerance;
  // Ended before the callbacks run: if one of them throws, the tween is not stepped again.
  if (done) tween.mTargetLife.reset();
  if (!tween.mApply) tween.mApply = tween.mBegin();
  // A tween of 0 seconds is done at its first step, so the division by mSeconds is not reached.
  tween.mApply(done ? 1 : Eased(tween.mEase, static_cast<float>(running / tween.mSeconds)));
  if (done && tween.mOnComplete) tween.mOnComplete();
}

namespace tween {

Tween& Start(const Object& target, float seconds, Tween::Begin begin) {
  return TweenPlayer::Get().Add(std::make_unique<Tween>(target, seconds, std::move(begin)));
}

Tween& Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
  return Start(target, seconds,
               [from, to, set = std::move(set)] { return [=](float t) { set(std::lerp(from, to, t)); }; });
}

Tween& LocalMove(Node& node, Vec3 to, float seconds) {
  return Start(node, seconds, [&node, to] {
    return [&node, from = node.LocalPosition(), to](float t) { node.SetLocalPosition(glm::mix(from, to, t)); };
  });
}

Tween& LocalMoveX(Node& node, float to, float seconds) {
  return MoveAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, seconds);
}

Tween& LocalMoveY(Node& node, float to, float seconds) {
  return MoveAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, seconds);
}

Tween& MoveY(Node& node, float to, float seconds) {
  return MoveAxis(node, &Node::Position, &Node::SetPosition, 1, to, seconds);
}

Tween& Scale(Node& node, float to, float seconds) {
  return Start(node, seconds, [&node, to] {
    return [&node, from = node.LocalScale(), to](float t) { node.SetLocalScale(glm::mix(from, Vec3(to), t)); };
  });
}

Tween& LocalRotateBy(Node& node, Vec3 degrees, float seconds) {
  return Start(node, seconds, [&node, degrees] {
    return [&node, from = node.LocalRotation(), degrees](float t) {
      // Scales the angles instead of blending two rotations, so 360 degrees is a full turn
      // although start and end look the same. Each step works from the starting rotation, so
      // rounding does not add up.
      node.SetLocalRotation(from * FromEuler(degrees * t));
    };
  });
}

void Kill(const Object& targetOrId) { TweenPlayer::Get().Kill(targetOrId); }

}  // namespace tween
}  // namespace pellora
