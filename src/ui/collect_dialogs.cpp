/*
 * Opens the two collection dialogs and fills them from a level's data. Each is built and told to
 * show first, then given its texts within the same call.
 */
#include "ui/collect_dialogs.h"

#include "sdk/third_party_helper.h"
#include "tables/strings_template.h"

namespace pellora {

void BonusDialog::ShowDialog(const CollectData::CollectLevelData& levelData) {
  auto& dialog = Open<BonusDialog>("BonusDialog", kCanvas);
  // A copy is kept because OnCloseClicked needs the index long after this call has returned.
  dialog.mLevelData = levelData;
  dialog.mTitle->text = levelData.Config->itemName + " " + StringsTemplate::Text("@20104");
  dialog.mIcon->sprite = levelData.Picture(0);
  dialog.mDesc->text = levelData.EffectConfig->desc;
  ThirdPartyHelper::TrackEvent("collection_bonus_open_" + NumberText(levelData.Index));
}

void BonusDialog::OnCloseClicked() {
  Hide();
  // The members can still be read here because the hide is animated and destroys the dialog when
  // its tween ends.
  ThirdPartyHelper::TrackEvent("collection_bonus_close_" + NumberText(mLevelData.Index));
}

void UpgradeDialog::ShowDialog(const CollectData::CollectLevelData& levelData) {
  Open<UpgradeDialog>("UpgradeDialog", kCanvas).mDesc->text = levelData.EffectConfig->desc;
}

}  // namespace pellora
