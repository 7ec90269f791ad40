#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "features/shop_config.h"

namespace pellora {

/// One cell of a shop page.
class ShopItem final : public Component {
 public:
  /// As in 25, 10K and 1M.
  static std::string GetPrice(float cost);
  /// Charges for the item and selects it.
  static void DoBuy(const ShopFile::ShopItem& item);

  void Initialize(const ShopFile::ShopItem& item);
  void OnBuy();
  void OnToggleValueChanged(bool on);

  /// The buy buttons, priced in chips and in dollars.
  Ref<Node> buyGo;
  Ref<Node> buyMoneyGo;
  /// Stands in their place once the item is bought; it holds one text.
  Ref<Node> selctedGo;
  Ref<Toggle> toggle;
  Ref<Text> priceLabel;
  Ref<Text> priceMoneyLabel;

 private:
  void Start() override { toggle->changed.Add(*this, &ShopItem::OnToggleValueChanged); }
  bool IsSelectedSkin() const;

  ShopFile::ShopItem shopConfig;
};

/// A fixed set of cells that shows one of the shop's lists.
class ShopPage final : public Component {
 public:
  void Initialized(const ShopFile::List& list);

  std::vector<Ref<ShopItem>> shopItems;
};

}  // namespace pellora
