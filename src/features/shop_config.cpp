/*
 * Fills the coin-skin and scene lists from a constant table, marking each row with what the player
 * has bought. The purchases are read from local storage the first time they are asked for in a run
 * and kept in one map after that. A purchase goes into the map, then to storage, and then both
 * lists are rebuilt, so their flags follow the map. Until ShopConfig::Load has run, the lists are
 * empty.
 */
#include "features/shop_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/run_local.h"
#include "foundation/local_storage.h"
#include "foundation/number_text.h"

namespace pellora {
namespace {

using Item = ShopFile::ShopItem;

constexpr char kPurchasesKey[] = "SHOP_BUY";

struct Row {
  int id;
  int type;
  const char* name;
  float cost;
  int coinType;
};

// clang-format off
constexpr Row kRows[] = {
    {1, Item::kCoinSkin, "Las Vegas", 10'000, Item::kChips},
    {2, Item::kCoinSkin, "金币2", 100'000, Item::kChips},
    {3, Item::kCoinSkin, "金币3", 1'000'000, Item::kChips},
    {4, Item::kCoinSkin, "金币4", 25, Item::kDollars},
    {7, Item::kScene, "场景1", 1'000'000, Item::kChips},
    {8, Item::kScene, "场景2", 1'000'000, Item::kChips},
    {9, Item::kScene, "场景3", 1'000'000, Item::kChips},
    {10, Item::kScene, "场景4", 25, Item::kDollars},
    {11, Item::kScene, "场景5", 25, Item::kDollars},
    {12, Item::kScene, "场景6", 25, Item::kDollars},
    {13, Item::kScene, "场景7", 50, Item::kDollars},
    {14, Item::kScene, "场景8", 50, Item::kDollars},
    {15, Item::kScene, "场景9", 50, Item::kDollars},
};
// clang-format on

RunLocal<ShopFile> lists;

ShopFile::List ReadList(const Json& elements) {
  ShopFile::List list;
  for (const Json& element : elements) {
    if (Item item; item.Load(element)) list.push_back(std::move(item));
  }
  return list;
}

}  // namespace

bool ShopFile::ShopItem::Load(const Json& object) {
  const auto newId = json::Int(object, "id");
  const auto newType = json::Int(object, "type");
  const auto newCost = json::Float(object, "cost");
  const auto newCoinType = json::Int(object, "coin_type");
  // A missing flag counts as not bought, while one that is there but does not parse rejects the
  // item.
  const auto bought = object.contains("isbuy") ? json::Int(object, "isbuy") : 0;
  if (!newId || !newType || !newCost || !newCoinType || !bought) return false;
  *this = {*newId, *newType, json::Text(object, "name").value_or(""), *newCost, *bought, *newCoinType};
  return true;
}

void ShopFile::Load(std::string_view text) {
  const Json file = json::Parse(text);
  CoinShop = ReadList(json::Member(file, "1"));
  SceneShop = ReadList(json::Member(file, "2"));
}

const ShopFile::List& ShopConfig::CoinShop() { return lists->CoinShop; }
const ShopFile::List& ShopConfig::SceneShop() { return lists->SceneShop; }

// An empty map stands in when nothing is stored. The caller gets the map itself, so a write shows
// at once, but it is SetItemBougth that saves it.
ShopConfig::Purchases& ShopConfig::BougthMap() {
  static RunLocal<std::optional<Purchases>> map;
  if (!*map) *map = LocalStorage::GetJson<Purchases>(kPurchasesKey).value_or(Purchases());
  return **map;
}

void ShopConfig::Load() {
  *lists = {};
  for (const Row& row : kRows) {
    ShopFile::List& list = row.type == Item::kCoinSkin ? lists->CoinShop : lists->SceneShop;
    // The id is looked up as text: the entry "4" flags row 4, and no entry gives 0.
    list.push_back({row.id, row.type, row.name, row.cost, GetInt(BougthMap(), row.id, 0), row.coinType});
  }
}

// The map has to change before Load, which takes the flags from it. Load replaces the contents of
// the lists, so references to their items do not survive this call.
void ShopConfig::SetItemBougth(int id) {
  BougthMap()[NumberText(id)] = 1;
  LocalStorage::SetJson(kPurchasesKey, BougthMap());
  LocalStorage::Save();
  Load();
}

bool ShopConfig::IsItemBougth(int id) { return GetInt(BougthMap(), id, 0) == 1; }

int ShopConfig::GetInt(const Purchases& map, int id, int defaultValue) {
  const auto found = map.find(NumberText(id));
  return found == map.end() ? defaultValue : found->second;
}

}  // namespace pellora
