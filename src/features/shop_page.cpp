/*
 * Draws the shop's cells and carries out their purchases. A click on buy checks the item, asks the
 * player, checks again and then charges, records and selects the item before the open hub redraws
 * its pages. The toggle of a bought coin skin sets the one selected skin, which PUtils holds, so a
 * cell finds its state there and not in the other cells.
 */
#include "features/shop_page.h"

#include "features/task_dialog.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "sdk/third_party_helper.h"
#include "tables/strings_template.h"
#include "ui/message_dialog.h"

namespace pellora {
namespace {

using Item = ShopFile::ShopItem;

/// The id of the only item that is on sale so far.
constexpr int kLasVegas = 1;
// Stored when the selected skin is switched off; no item in the shop's table has this id.
constexpr int kNoSkin = -1;

/// Whether the item can be bought now. When it cannot, the player is told why.
bool CheckPurchase(const Item& item) {
  const auto refuse = [](const char* textKey) {
    MessageDialog::ShowDialog(StringsTemplate::Text(textKey), {}, 0, false);
    return false;
  };
  if (item.coinType == Item::kChips && static_cast<int>(item.cost) > PUtils::GetStarNumber()) return refuse("@20076");
  if (item.coinType == Item::kDollars && !PUtils::HasUSDNumber(item.cost)) return refuse("@20077");
  // The balance is tested first, so item 2 at 100,000 chips is refused with @20076 to a player
  // with 50,000 and with @20080 to one with 100,000.
  if (item.id != kLasVegas) {
    ThirdPartyHelper::TrackEvent("shop_buy_not_support_" + NumberText(item.id));
    return refuse("@20080");
  }
  if (ShopConfig::IsItemBougth(item.id)) return refuse("@20078");
  return true;
}

}  // namespace

std::string ShopItem::GetPrice(float cost) {
  const int whole = static_cast<int>(cost);
  // Whole division drops the rest: 1,500,000 becomes 1M and 10,000 becomes 10K, while 25 is passed
  // on as it is.
  if (whole >= 1'000'000) return LabelText(whole / 1'000'000) + "M";
  if (whole >= 1'000) return LabelText(whole / 1'000) + "K";
  return LabelText(cost);
}

void ShopItem::Initialize(const Item& item) {
  shopConfig = item;
  const bool inDollars = item.coinType == Item::kDollars;
  buyGo->SetActive(!item.IsBuy() && !inDollars);
  buyMoneyGo->SetActive(!item.IsBuy() && inDollars);
  selctedGo->SetActive(item.IsBuy());
  toggle->interactable = item.IsBuy();
  priceLabel->text = GetPrice(item.cost);
  priceMoneyLabel->text = DollarLabelText(item.cost);
  if (!item.IsBuy()) return;

  const bool selected = IsSelectedSkin();
  OnToggleValueChanged(selected);
  toggle->SetOn(selected);
}

bool ShopItem::IsSelectedSkin() const {
  return shopConfig.type == Item::kCoinSkin && shopConfig.id == PUtils::GetCoinShopItemSelected();
}

void ShopItem::OnToggleValueChanged(bool on) {
  selctedGo->GetInChildren<Text>().at(0)->text = on ? StringsTemplate::Text("@20070") : shopConfig.name;
  if (on && shopConfig.type == Item::kCoinSkin) PUtils::SetCoinShopItemSelected(shopConfig.id);
  // Another skin may already be chosen when this one goes off, and that choice must stay, so the
  // selection is cleared only if it is still this cell's.
  if (!on && IsSelectedSkin()) PUtils::SetCoinShopItemSelected(kNoSkin);
}

void ShopItem::OnBuy() {
  if (!CheckPurchase(shopConfig)) return;
  const auto confirmed = [item = shopConfig] {
    // The balance may have changed while the question was open.
    if (!CheckPurchase(item)) return;
    DoBuy(item);
    ThirdPartyHelper::TrackEvent("shop_buy_" + NumberText(item.id));
  };
  MessageDialog::Ask(StringsTemplate::Text("@20079"), confirmed, false);
}

void ShopItem::DoBuy(const Item& item) {
  // `item` may be a row of the lists, which the purchase rebuilds.
  const int id = item.id;
  if (item.coinType == Item::kDollars) {
    PUtils::SubUSDNumber(item.cost);
  } else {
    PUtils::SubStarNumber(static_cast<int>(item.cost));
  }
  ShopConfig::SetItemBougth(id);
  PUtils::SetCoinShopItemSelected(id);
  if (TaskDialog* hub = TaskDialog::Singleton()) hub->InitializeShop();
}

void ShopPage::Initialized(const ShopFile::List& list) {
  // An empty list leaves the cells as they are. Otherwise cells past its end are hidden, such as
  // the last two of six for four items.
  if (list.empty()) return;
  for (size_t i = 0; i < shopItems.size(); ++i) {
    if (i < list.size()) shopItems[i]->Initialize(list[i]);
    shopItems[i]->node().SetActive(i < list.size());
  }
}

}  // namespace pellora
