#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace pellora {

class Node;

enum class Ease { Linear, OutQuad, InOutSine, InBack, OutBack, InOutElastic };

/// Progress along the curve for a time fraction from 0 to 1.
float Eased(Ease ease, float t);

/// A value that changes over time. It survives its target's deactivation and dies with the target. The reference that
/// starts one is only for setting it up; stop it with tween::Kill.
class Tween {
 public:
  /// Sets the value for a progress from 0 to 1; eases may overshoot.
  using Apply = std::function<void(float progress)>;
  /// Called when the delay is over, to read the starting value.
  using Begin = std::function<Apply()>;

  Tween(const Object& target, float seconds, Begin begin);

  /// OutQuad unless set.
  Tween& With(Ease ease);
  Tween& Delay(float seconds);
  /// Ignores the time scale.
  Tween& Unscaled();
  /// A second key under which tween::Kill finds it.
  Tween& Id(const Object& id);
  /// Runs when the tween ends by itself, if `owner` is still there.
  Tween& OnComplete(const Object& owner, Action action);

 private:
  friend class TweenPlayer;

  const Object* mTarget;
  const Object* mId = nullptr;
  std::weak_ptr<const void> mTargetLife;
  Begin mBegin;
  Apply mApply;
  Action mOnComplete;
  Ease mEase = Ease::OutQuad;
  float mSeconds;
  float mDelay = 0;
  double mElapsed = 0;
  bool mUnscaled = false;
};

namespace tween {

Tween& Start(const Object& target, float seconds, Tween::Begin begin);
/// Hands `set` the values from `from` to `to`.
Tween& Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set);

Tween& LocalMove(Node& node, Vec3 to, float seconds);
Tween& LocalMoveX(Node& node, float to, float seconds);
Tween& LocalMoveY(Node& node, float to, float seconds);
/// In world space.
Tween& MoveY(Node& node, float to, float seconds);
Tween& Scale(Node& node, float to, float seconds);
/// Turns by Euler angles on top of the current local rotation.
Tween& LocalRotateBy(Node& node, Vec3 degrees, float seconds);

/// Stops the tweens of a target or an id without completing them.
void Kill(const Object& targetOrId);

}  // namespace tween
}  // namespace pellora
