#pragma once

#include <array>
#include <vector>

#include "engine/ui/text.h"
#include "features/collect_data.h"

namespace pellora {

/// The face of a card whose machine is still locked.
class DetailNodeClose final : public Component {
 public:
  void Show(const CollectData::CollectLevelData& level);

  Ref<Text> unlockDesc;
  Ref<Image> mainImage;
};

/// The face of a card that can be collected for: its stars, its four slots and a button.
class DetailNodeOpen final : public Component {
 public:
  struct Slot {
    Ref<Image> mItemImage;
    /// One of these two is shown.
    Ref<Node> mItemNoFound;
    Ref<Text> mItemNum;
    Ref<Node> mItemEnough;
  };

  static Event<const CollectData::CollectLevelData&>& OnLevelUpgrade();

  void Show(CollectData::CollectLevelData& level);
  void OnBonusClicked();
  void OnUpgradeClicked();

  std::array<Slot, CollectData::kSlots> mSlots;
  /// Holds the stars "L1" to "L9", each with a "noStar" and a "STAR".
  Ref<Node> mTop;
  Ref<Node> mBonusBtn, mUpgradeBtn;

 private:
  void Awake() override;
  void ShowProgress();

  CollectData::CollectLevelData* mLevelData = nullptr;
};

/// The card of one collection level.
class DetailNode final : public Component {
 public:
  void Show(CollectData::CollectLevelData& level);
  void ShowFace();
  bool IsFinished() const { return mLevelData->IsFinished(); }

  Ref<Text> mItemName;
  Ref<DetailNodeOpen> detailNodeOpen;
  Ref<DetailNodeClose> detailNodeClose;

 private:
  CollectData::CollectLevelData* mLevelData = nullptr;
};

/// The list of cards on the menu's collection page.
class Challeng final : public Component {
 public:
  /// Null until the page has first been opened.
  static Challeng* Singleton();

  bool HasLevelFinished() const;
  void OnSceneUnlocked(int scene);

  /// Its pivot is the middle of its top edge.
  Ref<Node> mContent;

 private:
  void Start() override;

  std::vector<Ref<DetailNode>> mCards;
};

}  // namespace pellora
