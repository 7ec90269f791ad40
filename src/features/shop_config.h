#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/json_read.h"
#include "foundation/ordered_map.h"

namespace pellora {

/// Shop lists that are read from JSON.
class ShopFile {
 public:
  /// One thing on sale.
  struct ShopItem {
    // The values of `type`, and those of `coinType`.
    static constexpr int kCoinSkin = 1, kScene = 2;
    static constexpr int kChips = 0, kDollars = 1;

    int Id() const { return id; }
    int Type() const { return type; }
    const std::string& Name() const { return name; }
    float Cost() const { return cost; }
    bool IsBuy() const { return isBuy != 0; }
    int CoinType() const { return coinType; }

    /// False, with the record unchanged, when one of its numbers does not parse.
    bool Load(const Json& object);

    int id = 0;
    int type = 0;
    std::string name;
    float cost = 0;
    int isBuy = 0;
    int coinType = 0;
  };
  using List = std::vector<ShopItem>;

  /// Takes the coin skins from the member "1" and the scenes from "2". Unreadable items are skipped.
  void Load(std::string_view text);

  List CoinShop;
  List SceneShop;
};

/// The shop's built-in lists, and what the player has bought.
class ShopConfig {
 public:
  /// By item id in decimal.
  using Purchases = OrderedMap<std::string, int>;

  static const ShopFile::List& CoinShop();
  static const ShopFile::List& SceneShop();

  /// Builds both lists anew.
  static void Load();
  static void SetItemBougth(int id);
  static bool IsItemBougth(int id);
  static int GetInt(const Purchases& map, int id, int defaultValue);

 private:
  static Purchases& BougthMap();
};

}  // namespace pellora
