#include "engine/ui/held_back.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/gfx/canvas_pass.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace pellora {

void HeldBack::Hold(Node& node, Action reveal) {
  if (!CanvasPass::AnyDraws()) {
    if (HeldBack* held = node.Get<HeldBack>(); held && held->mGroup) held->Reveal();
    if (reveal) reveal();
    return;
  }
  HeldBack* held = node.Get<HeldBack>();
  if (!held) held = &node.Add<HeldBack>();
  if (!held->mGroup) {
    held->mGroup = node.Get<CanvasGroup>();
    if (!held->mGroup) held->mGroup = &node.Add<CanvasGroup>();
    held->mAlpha = held->mGroup->alpha;
    held->mInteractable = held->mGroup->interactable;
  }
  held->mGroup->alpha = 0;
  held->mGroup->interactable = false;
  held->mReveal = std::move(reveal);
  held->mWaited = 0;
  held->mWaiting = true;
  held->mReady = false;
}

void HeldBack::Abandon(Node& node) {
  if (HeldBack* held = node.Get<HeldBack>()) {
    held->mWaiting = false;
    held->mReveal = nullptr;
  }
}

bool HeldBack::Holds(const Node& node) {
  const HeldBack* held = node.Get<HeldBack>();
  return held && held->mGroup;
}

bool HeldBack::AnyWaits() {
  for (Node* top : Scene::TopLevel()) {
    for (const HeldBack* held : top->GetInChildren<HeldBack>()) {
      if (held->mWaiting && held->IsRunning()) return true;
    }
  }
  return false;
}

void HeldBack::Update() {
  // At the start of a frame, as a show that a press or a routine begins, so that the frame moves it on.
  if (mWaiting && mReady) Reveal();
}

void HeldBack::LateUpdate() {
  if (!mWaiting) return;
  // After all that the frame has built and set up, so that every picture of the first frame is asked for; the frames
  // to come find them as soon as they are painted.
  const bool painted = Canvas::Hurry(node());
  mWaited += Time::UnscaledDelta();
  mReady = painted || mWaited >= kLongest || !CanvasPass::AnyDraws();
}

void HeldBack::Reveal() {
  mWaiting = false;
  mReady = false;
  mGroup->alpha = mAlpha;
  mGroup->interactable = mInteractable;
  mGroup = nullptr;
  if (const Action reveal = std::exchange(mReveal, nullptr)) reveal();
}

}  // namespace pellora
