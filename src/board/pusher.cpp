#include "board/pusher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace pellora {
namespace {

/// Radians a second of a normal half-stroke.
constexpr float kDefaultSpeed = 0.6666667f;
/// Half the length of a normal stroke, in world units.
constexpr float kDefaultLength = 1.15f;
/// The block's x scale during a long push.
constexpr float kLongPushWidth = 6.5f;
/// Seconds that the block stands still before a long push.
constexpr float kLongPushPause = 0.5f;
/// How much faster a long push comes back than it went.
constexpr float kLongReturnFactor = 2;
/// The angle at which a half-stroke ends.
constexpr float kQuarterWave = kPi / 2;

RunLocal<Ref<Pusher>> sSingleton;

}  // namespace

Pusher* Pusher::Singleton() { return sSingleton->Get(); }

// Not left to Start: a physics step may come first, and would find the block in the middle of the pieces.
void Pusher::Awake() {
  if (const Pusher* previous = Singleton()) SpeedRate_ = previous->SpeedRate_;
  *sSingleton = this;
  mDefaultScale = node().LocalScale();
  mDefaultPosition = node().Position();
  BeginForward();
}

bool Pusher::ChangeMaxLength(Action handler, Action midHandler, Action startHandler, Action cutOffHandler) {
  if (mLongPush.requested && !mLongPush.unclaimed) return false;
  mLongPush = {
      true, false, std::move(handler), std::move(midHandler), std::move(startHandler), std::move(cutOffHandler)};
  return true;
}

bool Pusher::DoLongPush(Action handler, Action midHandler, Action startHandler) {
  return ChangeMaxLength(std::move(handler), std::move(midHandler), std::move(startHandler));
}

Action Pusher::AbandonLongPush() { return std::exchange(mLongPush, {}).cutOff; }

Pusher::Phase Pusher::SavedPhase() const {
  return {static_cast<int>(mStroke), mTime, mSpeed, mLength, mStartPositionZ, node().Position().z,
          node().LocalScale().x};
}

bool Pusher::Fits(const Phase& phase) const {
  // A block can be only so far from its rest, no stroke lasts long, and none is much faster than its fastest, the way
  // back from a long push, in a fever.
  constexpr float kMostTravel = 20;
  constexpr float kMostTime = 60;
  constexpr float kMostSpeedRate = 8;
  const float mostSpeed = kMostSpeedRate * std::max(kDefaultSpeed, kLongReturnFactor * LongPushSpeed());
  const auto near = [this](float z) { return std::abs(z - mDefaultPosition.z) <= kMostTravel; };
  return phase.stroke >= 0 && phase.stroke <= static_cast<int>(Stroke::LongReturn) &&
         std::abs(phase.time) <= kMostTime && std::abs(phase.speed) <= mostSpeed &&
         std::abs(phase.length) <= kMostTravel && near(phase.startZ) && near(phase.z) && phase.widthScale > 0 &&
         phase.widthScale <= kLongPushWidth;
}

bool Pusher::RestorePhase(const Phase& phase) {
  if (!Fits(phase)) {
    log::Error("The pusher's saved phase is left out, and the pusher goes on from where the pieces show it stood");
    return false;
  }
  mStroke = static_cast<Stroke>(phase.stroke);
  mTime = phase.time;
  mSpeed = phase.speed;
  mLength = phase.length;
  mStartPositionZ = phase.startZ;
  JumpTo(phase.z, {phase.widthScale, mDefaultScale.y, mDefaultScale.z});
  if (mStroke == Stroke::LongWait) After(kLongPushPause, [this] { mStroke = Stroke::LongForward; });
  const bool pushing = mStroke == Stroke::LongWait || mStroke == Stroke::LongForward || mStroke == Stroke::LongReturn;
  mLongPush = {};
  mLongPush.requested = mLongPush.unclaimed = pushing;
  return true;
}

void Pusher::StandAt(float z) {
  BeginForward();
  const float from = mStartPositionZ;
  z = std::clamp(z, from - mLength, from);
  mTime = std::asin((z - from) / mLength) / mSpeed;
  JumpTo(z, mDefaultScale);
}

void Pusher::Update() {
  if (mStroke == Stroke::LongWait || Physics::Held()) return;
  mTime += Time::Delta();
  // Held at the extreme, so that a stroke is as long at any frame rate and the next one starts without a jump.
  const float angle = std::clamp(mTime * mSpeed, -kQuarterWave, kQuarterWave);
  const float z = mStartPositionZ + std::sin(angle) * mLength;
  node().Get<Rigidbody>()->MovePosition({mDefaultPosition.x, mDefaultPosition.y, z});
  if (std::abs(angle) >= kQuarterWave) Turn();
}

void Pusher::Turn() {
  Action reached;
  switch (mStroke) {
    case Stroke::Forward: Begin(Stroke::Return, 2 * kDefaultLength, kDefaultSpeed); break;
    case Stroke::Return:
      if (mLongPush.requested) {
        BeginLongPush();
        reached = mLongPush.start;
      } else {
        BeginForward();
      }
      break;
    case Stroke::LongWait: break;
    case Stroke::LongForward:
      Begin(Stroke::LongReturn, LONG_PUSH_LENGTH, kLongReturnFactor * LongPushSpeed());
      reached = mLongPush.mid;
      break;
    case Stroke::LongReturn:
      BeginForward();
      reached = std::exchange(mLongPush, {}).end;
      break;
  }
  if (reached) reached();
}

void Pusher::BeginForward() {
  JumpTo(mDefaultPosition.z + kDefaultLength, mDefaultScale);
  Begin(Stroke::Forward, 2 * kDefaultLength, -kDefaultSpeed);
}

void Pusher::BeginLongPush() {
  JumpTo(LONG_PUSH_Z, {kLongPushWidth, mDefaultScale.y, mDefaultScale.z});
  Begin(Stroke::LongWait, LONG_PUSH_LENGTH, -LongPushSpeed());
  After(kLongPushPause, [this] { mStroke = Stroke::LongForward; });
}

void Pusher::Begin(Stroke stroke, float length, float speed) {
  mStroke = stroke;
  mLength = length;
  mSpeed = speed * SpeedRate_;
  mStartPositionZ = node().Position().z;
  mTime = 0;
}

void Pusher::JumpTo(float z, Vec3 scale) {
  node().SetPosition({mDefaultPosition.x, mDefaultPosition.y, z});
  node().SetLocalScale(scale);
}

float Pusher::LongPushSpeed() const { return mDefaultScale.x * LONG_PUSH_SPEED_RATE; }

}  // namespace pellora
