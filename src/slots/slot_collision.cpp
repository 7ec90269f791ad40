#include "slots/slot_collision.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/tween.h"
#include "foundation/logger.h"
#include "sdk/third_party_helper.h"
#include "slots/rlx_machine.h"

namespace pellora {
namespace {

/// Degrees and seconds of each half of the turn at an end of the track.
constexpr float kTurnAngle = 90;
constexpr float kTurnTime = 0.5f;

RunLocal<Ref<SlotCollision>> gSingleton;

}  // namespace

SlotCollision* SlotCollision::Singleton() { return gSingleton->Get(); }

// Set on waking too, as the board, which restores the pocket's place, is loaded in another component's start.
void SlotCollision::Awake() { *gSingleton = this; }
void SlotCollision::OnStart() { *gSingleton = this; }

void SlotCollision::ShowPlaneA(bool show) {
  PlaneA_->SetActive(show);
  PlaneB_->SetActive(!show);
}

void SlotCollision::OnUpdate() {
  // It waits with the pile while the loading page covers the table, so that the pocket is where the pile expects it.
  if (Physics::Held()) return;
  if (mTurnToFinish >= 0) return FinishTurn(std::exchange(mTurnToFinish, -1));
  if (!moving) {
    mTurned += Time::UnscaledDelta();
    return;
  }
  Vec3 position = node().LocalPosition();
  const float step = speed * Time::Delta();
  position.x = moveRight ? std::min(position.x + step, rightPos) : std::max(position.x - step, leftPos);
  node().SetLocalPosition(position);

  if (position.x != (moveRight ? rightPos : leftPos)) return;
  Flip();
  moveRight = !moveRight;
}

void SlotCollision::Flip() {
  moving = false;
  mTurned = 0;
  const Vec3 turn{0, moveRight ? kTurnAngle : -kTurnAngle, 0};
  tween::LocalRotateBy(node(), turn, kTurnTime).Unscaled().OnComplete(*this, [this, turn] {
    tween::LocalRotateBy(node(), -turn, kTurnTime).Unscaled().OnComplete(*this, [this] { moving = true; });
  });
}

SlotCollision::Phase SlotCollision::SavedPhase() const {
  const float turned = mTurnToFinish >= 0 ? mTurnToFinish : moving ? -1 : std::min(mTurned, 2 * kTurnTime);
  return {node().LocalPosition().x, moveRight, turned};
}

bool SlotCollision::RestorePhase(const Phase& phase) {
  const bool sound = phase.x >= std::min(leftPos, rightPos) && phase.x <= std::max(leftPos, rightPos) &&
                     phase.turned >= -1 && phase.turned <= 2 * kTurnTime;
  if (!sound) {
    Logger::Error("The pocket's saved place is left out, and the pocket slides on from where it starts");
    return false;
  }
  tween::Kill(node());
  Vec3 position = node().LocalPosition();
  position.x = phase.x;
  node().SetLocalPosition(position);
  node().SetLocalRotation(kNoRotation);
  moveRight = phase.moveRight;
  moving = phase.turned < 0;
  mTurnToFinish = phase.turned < 0 ? -1 : phase.turned;
  return true;
}

void SlotCollision::FinishTurn(float turned) {
  moving = false;
  mTurned = turned;
  // The turn's direction is that of the slide before it, which `moveRight` no longer holds.
  const float angle = moveRight ? -kTurnAngle : kTurnAngle;
  const auto slide = [this] { moving = true; };
  if (turned < kTurnTime) {
    const float reached = angle * turned / kTurnTime;
    node().SetLocalRotation(FromEuler({0, reached, 0}));
    tween::LocalRotateBy(node(), {0, angle - reached, 0}, kTurnTime - turned).Unscaled().OnComplete(*this, [=, this] {
      tween::LocalRotateBy(node(), {0, -angle, 0}, kTurnTime).Unscaled().OnComplete(*this, slide);
    });
    return;
  }
  const float left = angle * (2 * kTurnTime - turned) / kTurnTime;
  node().SetLocalRotation(FromEuler({0, left, 0}));
  tween::LocalRotateBy(node(), {0, -left, 0}, 2 * kTurnTime - turned).Unscaled().OnComplete(*this, slide);
}

void SlotCollision::OnObjectDrop(Node&) {
  Logger::Log("触发SLOT");
  RLXMachine::Singleton()->StartRLX();
  ThirdPartyHelper::TrackEvent("get_slot");
}

}  // namespace pellora
