#pragma once

#include "engine/ui/text.h"
#include "features/collect_data.h"
#include "ui/dialog_base.h"

namespace pellora {

/// Tells what a collection level grants.
class BonusDialog final : public DialogBase {
 public:
  static void ShowDialog(const CollectData::CollectLevelData& levelData);

  void OnCloseClicked();

  Ref<Text> mTitle;
  Ref<Image> mIcon;
  Ref<Text> mDesc;

 private:
  CollectData::CollectLevelData mLevelData;
};

/// Celebrates a collection level gained.
class UpgradeDialog final : public DialogBase {
 public:
  static void ShowDialog(const CollectData::CollectLevelData& levelData);

  Ref<Text> mDesc;
};

}  // namespace pellora
