/*
 * Reads arena rows from the host's JSON and keeps the last readable ranking, own row and end time.
 * Neither LoadRank nor LoadMyRank fires kDataUpdate, so listeners redraw only once the caller
 * fires it.
 */
#include "features/arena_data.h"

#include <nlohmann/json.hpp>

namespace pellora {

std::optional<ArenaData::Item> ArenaData::Item::Read(const Json& object) {
  Item item{.UserId = json::Int(object, "user_id").value_or(0),
            .Rank = json::Int(object, "rank").value_or(0),
            .Address = json::Text(object, "address").value_or(""),
            .Headpic = json::Text(object, "pic").value_or(""),
            .CupNum = json::Int(object, "cup_num").value_or(-1)};
  // Missing points were read as -1 and a missing rank as 0, so both are refused here.
  if (item.Rank < 1 || item.CupNum < 0) return std::nullopt;
  return item;
}

std::optional<std::vector<ArenaData::Item>> ArenaData::Item::ReadList(const Json& array) {
  if (!array.is_array()) return std::nullopt;
  std::vector<Item> items;
  for (const Json& element : array) {
    // Unreadable rows are dropped, so a row's index need not be its rank minus 1.
    if (auto item = Read(element)) items.push_back(std::move(*item));
  }
  return items;
}

float ArenaData::GetReward(int rank) {
  static constexpr float kPrizes[kLastPrizeRank] = {10, 5, 2, 1, 1, 1, 1, 1, 1, 1};
  // Rank 2 pays 5; ranks 0 and 11 pay nothing.
  return rank >= 1 && rank <= kLastPrizeRank ? kPrizes[rank - 1] : 0;
}

void ArenaData::LoadRank(const Json& array) {
  if (auto items = Item::ReadList(array)) mRankList = std::move(*items);
}

void ArenaData::LoadMyRank(const Json& object) {
  auto item = Item::Read(object);
  // Taking a missing end for 0 would end the day at once, and again with every answer.
  const int endTime = json::Int(object, "end_time").value_or(-1);
  if (!item || endTime < 0) return;
  mMyRank = std::move(item);
  mEndTime = endTime;
}

}  // namespace pellora
