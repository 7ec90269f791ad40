/*
 * Shows what a player lacks for a machine, and sells one. FailBuySceneDialog fills in both amounts
 * but shows only the part that matches the unlock type. UnLockSceneDialog buys on its button,
 * tells its own listeners the attempt is over, and raises the shared OnSceneUnlocked event only if
 * the purchase went through.
 */
#include "ui/scene_dialogs.h"

#include "board/scene_purchase.h"
#include "engine/core/run_local.h"
#include "foundation/common.h"
#include "foundation/putils.h"
#include "sdk/third_party_helper.h"
#include "tables/scene_tables.h"

namespace pellora {

void FailBuySceneDialog::ShowDialog(int unlockType, int sceneIndex) {
  const SceneTemplate* scene = SceneTemplate::OfScene(sceneIndex);
  if (!scene) return;
  auto& dialog = Open<FailBuySceneDialog>("FailBuySceneDialog", kCanvas);
  dialog.mSceneIndex = sceneIndex;
  // The price less the balance: 500 with 120 in hand gives 380.
  dialog.mCoinLabel->text = LabelText(scene->unlockNum - static_cast<float>(PUtils::GetStarNumber()));
  dialog.mCashLabel->text = LabelText(PUtils::LackingUSDNumber(scene->unlockNum));
  dialog.mContent->Descendant("less_coin")->SetActive(unlockType == SceneTemplate::kForChips);
  dialog.mContent->Descendant("less_dollar")->SetActive(unlockType == SceneTemplate::kForCash);
}

void FailBuySceneDialog::OnCloseClicked() {
  Hide();
  ThirdPartyHelper::TrackEvent(FormatInvariant("scene_buy_{0}_fail_close", mSceneIndex));
}

UnLockSceneDialog& UnLockSceneDialog::ShowDialog(int sceneIndex) {
  auto& dialog = Open<UnLockSceneDialog>("UnLockSceneDialog", kCanvas);
  dialog.mUnlockIndex = sceneIndex;
  return dialog;
}

Event<int>& UnLockSceneDialog::OnSceneUnlocked() {
  static RunLocal<Event<int>> event;
  return *event;
}

void UnLockSceneDialog::OnClickBuy() {
  Common::PlaySoundEffect("Common:button");
  const SceneTemplate* scene = SceneTemplate::OfScene(mUnlockIndex);
  // A scene without a table entry counts as not bought, and Buy is not called.
  mIsUnlocked = scene && scene_purchase::Buy(mUnlockIndex, scene->unlockType, scene->unlockNum);
  // mIsUnlocked is already set here, so a listener can read the outcome from it.
  mCallBack();
  if (mIsUnlocked) OnSceneUnlocked()(mUnlockIndex);
  Hide();
}

}  // namespace pellora
