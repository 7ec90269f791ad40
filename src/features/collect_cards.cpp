/*
 * Builds the scrolling list of collection cards and keeps it in step with the collection's data.
 * Challeng gives each level a DetailNode, which shows an open or a closed face depending on
 * whether the level's scene is unlocked. The cards point into CollectData rather than copy from
 * it, so an upgrade made on a card changes the level itself. Got items, upgrades and newly
 * unlocked scenes each cause a redraw.
 */
#include "features/collect_cards.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "sdk/third_party_helper.h"
#include "ui/collect_dialogs.h"
#include "ui/scene_dialogs.h"

namespace pellora {
namespace {

/// Canvas units from one card to the next, and the place of the first.
constexpr float kCardPitch = 450;
const Vec2 kFirstCard{15, -200};

RunLocal<Ref<Challeng>> sChalleng;

}  // namespace

void DetailNodeClose::Show(const CollectData::CollectLevelData& level) {
  unlockDesc->text = level.Config->unlockDesc;
  mainImage->sprite = level.Picture(0);
}

// One event serves all cards; its argument tells which level was raised.
Event<const CollectData::CollectLevelData&>& DetailNodeOpen::OnLevelUpgrade() {
  static RunLocal<Event<const CollectData::CollectLevelData&>> event;
  return *event;
}

void DetailNodeOpen::Awake() {
  CollectData::OnItemGotChanged().Add(*this, [this](const std::string&, int) {
    // An item can arrive before Show has given this card a level. The item's name is not looked
    // at, so every card with a level redraws.
    if (mLevelData) ShowProgress();
  });
}

void DetailNodeOpen::Show(CollectData::CollectLevelData& level) {
  // Kept as a pointer, so the level must stay in place for as long as the card is used.
  mLevelData = &level;
  for (int slot = 0; slot < CollectData::kSlots; ++slot) mSlots[slot].mItemImage->sprite = level.Picture(slot);
  ShowProgress();
}

void DetailNodeOpen::ShowProgress() {
  const int need = mLevelData->Need();
  for (int slot = 0; slot < CollectData::kSlots; ++slot) {
    // Capped, so that 7 items where 5 are needed show as "5/5" and the test for enough can be a
    // plain equality.
    const int count = std::min(mLevelData->ItemNum[slot], need);
    mSlots[slot].mItemNoFound->SetActive(count == 0);
    mSlots[slot].mItemNum->node().SetActive(count != 0);
    mSlots[slot].mItemNum->text = Format("{0}/{1}", count, need);
    mSlots[slot].mItemEnough->SetActive(count == need);
  }
  for (int i = 0; i < CollectData::MAX_LEVEL; ++i) {
    // The stars are named from L1 on: at level 2, L1 and L2 are lit and the others show their
    // empty form.
    const Node& star = *mTop->Child("L" + NumberText(i + 1));
    star.Child("STAR")->SetActive(i < mLevelData->Level);
    star.Child("noStar")->SetActive(i >= mLevelData->Level);
  }
  mBonusBtn->SetActive(!mLevelData->IsFinished());
  mUpgradeBtn->SetActive(mLevelData->IsFinished());
}

void DetailNodeOpen::OnBonusClicked() { BonusDialog::ShowDialog(*mLevelData); }

void DetailNodeOpen::OnUpgradeClicked() {
  CollectData::CollectLevelData& level = *mLevelData;
  if (level.Level >= CollectData::MAX_LEVEL) return Logger::Log("MAX LEVEL OF COLLECTION");
  ++level.Level;
  // Collecting starts over for the next level; items beyond the need are not carried along.
  level.ItemNum = {};
  ShowProgress();
  // Raised only after the level and its counts have changed, so listeners see the new state.
  OnLevelUpgrade()(level);
  UpgradeDialog::ShowDialog(level);
  ThirdPartyHelper::TrackEvent(FormatInvariant("collection_bonus_{0}_up_{1}", level.Index, level.Level));
}

void DetailNode::Show(CollectData::CollectLevelData& level) {
  mLevelData = &level;
  mItemName->text = level.Config->itemName;
  ShowFace();
}

void DetailNode::ShowFace() {
  const bool open = PUtils::GetSceneUnlocked(mLevelData->Config->unlockLevel);
  detailNodeOpen->node().SetActive(open);
  detailNodeClose->node().SetActive(!open);
  // Only the visible face is filled. The open one gets its data when the scene is unlocked and
  // ShowFace runs again.
  if (open) {
    detailNodeOpen->Show(*mLevelData);
  } else {
    detailNodeClose->Show(*mLevelData);
  }
}

Challeng* Challeng::Singleton() { return sChalleng->Get(); }

void Challeng::Start() {
  *sChalleng = this;
  for (CollectData::CollectLevelData& level : CollectData::Singleton().LevelData) {
    // The number of cards so far is this card's index, until it is added at the end of the loop. A
    // card already in the content under this name is used as it is; otherwise one is made from the
    // prefab.
    const std::string name = "DetailNode" + NumberText(mCards.size());
    Node* card = mContent->Child(name);
    if (!card) card = PUtils::InstantiateDump("Prefabs/Scroll/DetailNode", mContent.Get());
    card->SetName(name);
    card->SetLocalScale(1);
    // Cards run downwards: the third lies 900 below the first, at y = -1100.
    card->SetAnchoredPosition(kFirstCard - Vec2(0, kCardPitch * static_cast<float>(mCards.size())));
    mCards.emplace_back(card->Get<DetailNode>())->Show(level);
  }
  mContent->SetSize({mContent->Size().x, kCardPitch * static_cast<float>(mCards.size())});
  UnLockSceneDialog::OnSceneUnlocked().Add(*this, &Challeng::OnSceneUnlocked);
}

bool Challeng::HasLevelFinished() const {
  return std::ranges::any_of(mCards, [](const Ref<DetailNode>& card) { return card->IsFinished(); });
}

void Challeng::OnSceneUnlocked(int scene) {
  // Scenes count from 1, so scene 3 redraws mCards[2]. This relies on the cards standing in scene
  // order; a scene without a card is ignored.
  if (scene >= 1 && scene <= std::ssize(mCards)) mCards[scene - 1]->ShowFace();
}

}  // namespace pellora
