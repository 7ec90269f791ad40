/*
 * Shows one scene as a cell and sells it. Init turns the cell's index into a scene number and
 * reads its price, ShowLock shows whether it is open, and BuyScene either reports a lack of means
 * or goes through UnlockScene and then redraws the lock.
 */
#include "board/cell_controller.h"

#include <algorithm>

#include "board/scene_purchase.h"
#include "engine/core/resources.h"
#include "foundation/common.h"
#include "foundation/putils.h"
#include "sdk/third_party_helper.h"
#include "tables/scene_tables.h"
#include "ui/scene_dialogs.h"

namespace pellora {
namespace {

/// Scenes beyond the last picture share it.
constexpr int kLastPicture = 12;
constexpr Color kLockedTint = Color::Hex(0x646464);

}  // namespace

void CellController::FindParts() {
  mImage = PUtils::FindComponent<Image>(&node(), "bg");
  mLocked = node().Descendant("locked");
}

void CellController::Init() {
  // A cell that the scene placed wakes after its carousel.
  if (!mImage) FindParts();
  mSceneIndex = _index + 1;
  // A scene that the table lacks leaves the kind and price as they were.
  if (const SceneTemplate* scene = SceneTemplate::OfScene(mSceneIndex)) {
    mUnlockType = scene->unlockType;
    mUnlockNum = scene->unlockNum;
  }
  // Index 4 is scene 5 and loads "stage05"; index 14 is scene 15 and loads "stage12".
  mImage->sprite = Resources<SpriteData>::Load(
      FormatInvariant("Sprites/Background/stage{0:D2}", std::min(mSceneIndex, kLastPicture)));
  ShowLock();
}

void CellController::ShowLock() {
  // A free scene counts as open whatever the saved state says.
  mIsUnlock = mUnlockType == SceneTemplate::kFree || PUtils::GetSceneUnlocked(mSceneIndex);
  mLocked->SetActive(!mIsUnlock);
  mImage->color = mIsUnlock ? kWhite : kLockedTint;
}

void CellController::BuyScene(int sceneIndex) {
  Common::PlaySoundEffect("Common:button");
  if (!scene_purchase::CanAfford(mUnlockType, mUnlockNum)) {
    FailBuySceneDialog::ShowDialog(mUnlockType, sceneIndex);
    ThirdPartyHelper::TrackEvent("scene_buy_fail_" + NumberText(mSceneIndex));
    return;
  }
  UnlockScene();
  UnLockedSceneCallBack();
}

void CellController::UnlockScene() {
  // Listeners hear of the scene only if Buy reports success.
  if (scene_purchase::Buy(mSceneIndex, mUnlockType, mUnlockNum)) UnLockSceneDialog::OnSceneUnlocked()(mSceneIndex);
}

void CellController::UnLockedSceneCallBack() {
  ShowLock();
  PUtils::CheckMachineNew();
  ThirdPartyHelper::TrackEvent("scene_buy_" + NumberText(mSceneIndex));
}

}  // namespace pellora
