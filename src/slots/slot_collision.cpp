#include "slots/slot_collision.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/core/time.h"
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

void SlotCollision::OnStart() { *gSingleton = this; }

void SlotCollision::ShowPlaneA(bool show) {
  PlaneA_->SetActive(show);
  PlaneB_->SetActive(!show);
}

void SlotCollision::OnUpdate() {
  if (!moving) return;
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
  const Vec3 turn{0, moveRight ? kTurnAngle : -kTurnAngle, 0};
  tween::LocalRotateBy(node(), turn, kTurnTime).Unscaled().OnComplete(*this, [this, turn] {
    tween::LocalRotateBy(node(), -turn, kTurnTime).Unscaled().OnComplete(*this, [this] { moving = true; });
  });
}

void SlotCollision::OnObjectDrop(Node&) {
  Logger::Log("触发SLOT");
  RLXMachine::Singleton()->StartRLX();
  ThirdPartyHelper::TrackEvent("get_slot");
}

}  // namespace pellora
