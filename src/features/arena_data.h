#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/event_emitter.h"
#include "foundation/json_read.h"
#include "foundation/singleton.h"

namespace pellora {

/// Today's arena, as the record host last reported it.
class ArenaData final : public Singleton<ArenaData> {
 public:
  static constexpr char kDataUpdate[] = "DataUpdate";
  static constexpr int kLastPrizeRank = 10;

  /// One row of a ranking.
  struct Item {
    int UserId = 0;
    int Rank = 0;         ///< 1 is first.
    std::string Address;  ///< The display name, as the host sent it.
    std::string Headpic;  ///< Base64 of the picture's address.
    int CupNum = 0;       ///< Points.

    /// Nothing unless the row has a rank of at least 1 and points of at least 0.
    static std::optional<Item> Read(const Json& object);
    /// The rows that can be read; nothing when the value is no array.
    static std::optional<std::vector<Item>> ReadList(const Json& array);
  };

  /// The prize of a rank, in dollars.
  static float GetReward(int rank);

  const std::vector<Item>& RankList() const { return mRankList; }
  /// Null until an answer has carried the player's own row.
  const Item* MyRank() const { return mMyRank ? &*mMyRank : nullptr; }
  /// The seconds that were left in the arena day when the own row arrived.
  int64_t EndTime() const { return mEndTime; }

  // Both ignore a value that they cannot read.
  void LoadRank(const Json& array);
  void LoadMyRank(const Json& object);

  /// The handler ends with its owner.
  void On(std::string_view name, const Object& owner, Action handler) { EventMap.Add(name, owner, std::move(handler)); }
  void Un(std::string_view name, const Object& owner) { EventMap.Remove(name, owner); }
  void Fire(std::string_view name) const { EventMap.Fire(name); }

 private:
  std::vector<Item> mRankList;
  std::optional<Item> mMyRank;
  int64_t mEndTime = 0;
  NamedEvents<> EventMap;
};

}  // namespace pellora
