/*
 * Walks through the tutorial by switching one step's node off and the next one's on, and turns a
 * pointer ornament each frame.
 */
#include "features/tuto_new.h"

#include "foundation/common.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "sdk/third_party_helper.h"

namespace pellora {

void TutoNew::Start() {
  if (PUtils::IsTutoShowed()) return;
  PUtils::SetTutoShowed();
  tuto1->SetActive(true);
}

void TutoNew::ShowTuto5() { Advance(4, tuto4, PUtils::IsPlayerOrganic() ? nullptr : tuto5); }

void TutoNew::Advance(int step, const Ref<Node>& shown, const Ref<Node>& next) {
  Common::PlaySoundEffect("Common:button");
  shown->SetActive(false);
  if (next) {
    next->SetActive(true);
  } else {
    node().SetActive(false);
  }
  ThirdPartyHelper::TrackEvent(FormatInvariant("tuto_{0}_clicked", step));
}

void GuildRotation::Update() {
  // At 45 degrees a second, a frame of 0.02 seconds turns it by 0.9; normalizing keeps rounding
  // errors from building up in the quaternion.
  mObjToRot->SetLocalRotation(glm::normalize(mObjToRot->LocalRotation() * FromEuler({0, 0, -SPEED * Time::Delta()})));
}

}  // namespace pellora
