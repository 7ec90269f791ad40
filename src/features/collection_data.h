#pragma once

#include <string>
#include <vector>

#include "foundation/coin_file.h"
#include "foundation/event_emitter.h"
#include "foundation/ordered_map.h"

namespace pellora {

/// A fruit that was counted, with its count after that.
struct ItemGotArgs {
  std::string ItemName;
  int ItemNum = 0;
};

/// How many of each fruit the player has won. Every change is stored at once.
class CollectionData final : public EventEmitter<ItemGotArgs> {
 public:
  using Counts = OrderedMap<std::string, int>;

  static constexpr char kOnItemGot[] = "OnItemGot";
  static constexpr int TOTAL_ITEM_NUM = 36;
  /// A player never holds every kind.
  static constexpr int kMaxKinds = TOTAL_ITEM_NUM - 1;

  static CollectionData& Singleton();
  /// Loads the stored counts.
  CollectionData();

  /// After a restore an entry may hold 0.
  const Counts& CollData() const { return collData; }
  Counts::const_iterator begin() const { return collData.begin(); }
  Counts::const_iterator end() const { return collData.end(); }
  /// The kinds held: those with a count above 0.
  int ItemTypes() const;
  int GetTotalFruits() const;
  int GetItem(const std::string& name) const;
  bool HasMatchObject(const std::string& name) const { return GetItem(name) > 0; }
  bool CanGetFruit(const std::string& name) const { return collData.contains(name) || !IsDropMatchCal(); }
  bool IsDropMatchCal() const { return ItemTypes() >= kMaxKinds; }

  /// Counts one fruit, unless it would be a kind too many.
  void AddItem(const std::string& name);
  /// Drops the kind of which the fewest are held.
  void RemoveOne();
  void Save() const;

  std::vector<CoinFile> GetCoinFiles() const;
  /// Replaces every count. Records that name no fruit are skipped.
  void LoadCoinFiles(const std::vector<CoinFile>& files);

 private:
  Counts collData;
};

}  // namespace pellora
