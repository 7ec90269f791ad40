/*
 * Shows the fruit collection as a grid and keeps it current while it is open. SuperStart ties each
 * fruit's name to its cell, draws the count and then subscribes to CollectionData. From then on
 * each item got redraws its own cell, until OnHidedOver unsubscribes.
 */
#include "features/challeng_dialog.h"

#include "engine/ui/text.h"
#include "foundation/compatible.h"
#include "foundation/number_text.h"
#include "sdk/third_party_helper.h"

namespace pellora {
namespace {

/// The silhouette of a fruit that the player does not hold.
constexpr Color kMissing = Color::Hex(0x690d30);

}  // namespace

void ChallengDialog::ShowDialog() {
  ThirdPartyHelper::TrackEvent("challeng_dialog_show");
  Open<ChallengDialog>("ChallengDialog", kDialogNode).node().Stretch();
}

void ChallengDialog::SuperStart() {
  CollectionData& collection = CollectionData::Singleton();
  for (const std::string& name : Compatible::FruitNames()) {
    // Each fruit needs a node of its name under contentItem, since the next line draws on it.
    itemMap[name] = contentItem->Descendant(name);
    SetItemNum(name, collection.GetItem(name));
  }
  collection.On(CollectionData::kOnItemGot, *this, &ChallengDialog::OnChallengItemGot);
}

void ChallengDialog::OnHidedOver() { CollectionData::Singleton().Un(CollectionData::kOnItemGot, *this); }

void ChallengDialog::OnCloseClicked() {
  ThirdPartyHelper::TrackEvent("challeng_dialog_hide");
  Hide();
}

void ChallengDialog::SetItemNum(const std::string& name, int count) {
  // A name without a cell is ignored, so an item that is not in the grid does no harm.
  if (const auto cell = itemMap.find(name); cell != itemMap.end()) SetItemNum(*cell->second, count);
}

void ChallengDialog::SetItemNum(Node& cell, int count) {
  // A count of 0 leaves a silhouette without a label; 3 shows the fruit with "x3".
  const bool held = count != 0;
  Image& fruit = *cell.Get<Image>();
  fruit.mode = held ? CanvasQuad::Mode::Normal : CanvasQuad::Mode::Silhouette;
  fruit.color = held ? kWhite : kMissing;

  Node& label = *cell.Child("num_Text");
  label.SetActive(held);
  label.Get<Text>()->text = "x" + LabelText(count);
}

}  // namespace pellora
