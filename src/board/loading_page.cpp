#include "board/loading_page.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"

namespace pellora {
namespace {

RunLocal<Ref<LoadingPage>> sSingleton;

}  // namespace

LoadingPage* LoadingPage::Singleton() { return sSingleton->Get(); }

void LoadingPage::Awake() { *sSingleton = this; }

// What lies under the page waits for the player to see it: nothing moves, falls or scores meanwhile.
void LoadingPage::OnEnable() { Physics::Hold(true); }
void LoadingPage::OnDisable() { Physics::Hold(false); }

void LoadingPage::SetProgress(float progress) { progressBar->SetValue(progress); }

void LoadingPage::HideImmidiate() { node().SetActive(false); }

void LoadingPage::Update() {
  // The bar ends at 1, so a higher preset would keep the page up for ever.
  const float target = std::min(presetProgress, 1.0f);
  if (progressBar->Value() < target) {
    SetProgress(std::min(progressBar->Value() + addSpeed * Time::Delta(), target));
  } else if (isHide) {
    HideImmidiate();
  }
}

}  // namespace pellora
