#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <string_view>

#include "localhost/avatars.h"
#include "localhost/handlers.h"

namespace pellora::localhost {
namespace {

constexpr size_t kListedRows = 100;
constexpr size_t kLastPaidRank = 10;
constexpr int64_t kMaxPoints = 2'000'000'000;

constexpr int64_t kFirstRivalId = 900'000'000;
/// The best rival's points at the end of a day: a few videos and a good run beat it.
constexpr double kLeaderPoints = 150'000;
/// Each rival ends the day with about this share of the points of the one above.
constexpr double kRivalFalloff = 0.8;
/// The share of their final points that rivals have when the day begins.
constexpr double kHeadStart = 0.25;

struct Entry {
  int64_t userId;
  std::string name;
  std::string picture;  ///< Base64 of the link.
  int64_t points;
};

std::string PictureOf(const Call& call, int avatar) { return Base64(call.address + AvatarPath(avatar)); }

/// Names as players of the game's three languages pick them, English, German and Brazilian ones mixed with others;
/// none is longer than the eight characters that the arena shows of a name.
constexpr std::string_view kPlayerNames[] = {
    "Emma",   "Lukas",   "João",   "Olivia",  "Jonas",  "Ana Luz", "Mia",    "Felipe", "Hannah", "Noah",    "Leonie",
    "Rafael", "Grace",   "Finn",   "Beatriz", "Ethan",  "Marie",   "Thiago", "Chloe",  "Paul",   "Larissa", "Jack",
    "Sophie", "Gabriel", "Amelia", "Max",     "Camila", "Oliver",  "Lea",    "Mateus", "Ava",    "Elias",   "Júlia",
    "Henry",  "Greta",   "Pedro",  "Isla",    "Moritz", "Letícia", "Leo",    "Clara",  "Diego",  "Ruby",    "Anton",
    "Yasmin", "Samuel",  "Ida",    "Bruno",   "Aiko",   "Karim",   "Sofia",  "Mateo",  "Nina",   "Omar",
};

/// The name of a made-up player: one of the list, with a number after it once the list has been used up.
std::string PlayerName(size_t index) {
  const std::string_view name = kPlayerNames[index % std::size(kPlayerNames)];
  const size_t round = index / std::size(kPlayerNames);
  return round == 0 ? std::string(name) : fmt::format("{}{}", name.substr(0, 6), round + 1);
}

std::string RivalName(int rival) { return PlayerName(static_cast<size_t>(rival)); }

/// The rivals depend on nothing but the day and the time, so every run sees the same ones.
std::vector<Entry> Rivals(const Call& call, int64_t day) {
  std::mt19937 random(static_cast<uint32_t>(day));
  std::vector<std::pair<uint32_t, int>> order;
  for (int rival = 0; rival < call.options.rivals; ++rival) order.emplace_back(random(), rival);
  std::ranges::sort(order);

  const double elapsed = std::min(1.0, static_cast<double>(call.now - day * kSecondsPerDay) / kSecondsPerDay);
  double points = kLeaderPoints * std::lerp(kHeadStart, 1.0, elapsed);
  std::vector<Entry> rivals;
  for (const auto& [draw, rival] : order) {
    const double luck = 0.9 + draw % 200 / 1000.0;
    // Chips come in multiples of five.
    rivals.push_back({kFirstRivalId + rival, RivalName(rival), PictureOf(call, rival + 1),
                      5 * (1 + static_cast<int64_t>(points * luck / 5))});
    points *= kRivalFalloff;
  }
  return rivals;
}

/// One day's ranking of those who scored. A day's prizes go by it, so only today's lists the caller without points.
class Ranking {
 public:
  enum class Caller { Always, IfScored };

  Ranking(Call& call, int64_t day, Caller caller = Caller::Always) : mEntries(Rivals(call, day)) {
    const auto players = call.db.Query(
        // Those who scored are found through the day's scores, not by a look at every account.
        "SELECT id, name, picture, points FROM accounts LEFT JOIN scores ON account = id AND day = ?1 "
        "WHERE id IN (SELECT account FROM scores WHERE day = ?1 AND points > 0) OR id = ?2 ORDER BY id",
        {day, caller == Caller::Always ? call.account : 0});
    for (const Database::Row& row : players) {
      Entry& entry = mEntries.emplace_back(Entry{row.Int(0), row.Text(1), row.Text(2), row.Int(3)});
      // The caller's own row keeps an empty name, which the game words in its player's language.
      if (entry.name.empty() && entry.userId != call.account) entry.name = fmt::format("Guest {}", entry.userId);
      if (entry.picture.empty()) entry.picture = PictureOf(call, 0);
    }
    std::ranges::stable_sort(mEntries, std::greater(), &Entry::points);
    mOwnIndex = std::ranges::find(mEntries, call.account, &Entry::userId) - mEntries.begin();
  }

  bool HasCaller() const { return mOwnIndex < mEntries.size(); }
  /// Only when the caller is in it.
  size_t OwnRank() const { return mOwnIndex + 1; }
  Json OwnRow() const { return Row(mOwnIndex); }

  Json TopRows() const {
    Json rows = Json::array();
    for (size_t i = 0; i < std::min(mEntries.size(), kListedRows); ++i) rows.push_back(Row(i));
    return rows;
  }

 private:
  Json Row(size_t index) const {
    const Entry& entry = mEntries.at(index);
    return {{"user_id", entry.userId},
            {"rank", index + 1},
            {"address", entry.name},
            {"pic", entry.picture},
            {"cup_num", entry.points}};
  }

  std::vector<Entry> mEntries;
  size_t mOwnIndex;
};

Json OwnRowToday(const Call& call, const Ranking& ranking) {
  Json row = ranking.OwnRow();
  row["end_time"] = kSecondsPerDay - call.now % kSecondsPerDay;
  return row;
}

std::string DayName(int64_t day) { return FormatTime(day * kSecondsPerDay, "%Y%m%d"); }

}  // namespace

void AddArenaPoints(Call& call, int64_t points) {
  call.db.Run(
      "INSERT INTO scores (day, account, points) VALUES (?1, ?2, min(?3, ?4)) "
      "ON CONFLICT DO UPDATE SET points = min(points + ?3, ?4)",
      {call.Today(), call.account, points, kMaxPoints});
}

bool PlayedYesterday(Call& call) {
  return call.db.First("SELECT 1 FROM scores WHERE day = ? AND account = ?", {call.Today() - 1, call.account})
      .has_value();
}

bool OwesPrize(Call& call) {
  if (!call.db.First("SELECT 1 FROM scores WHERE day = ? AND account = ? AND NOT claimed",
                     {call.Today() - 1, call.account})) {
    return false;
  }
  const Ranking ranking(call, call.Today() - 1, Ranking::Caller::IfScored);
  return ranking.HasCaller() && ranking.OwnRank() <= kLastPaidRank;
}

Json ArenaToday(Call& call) {
  const Ranking ranking(call, call.Today());
  return {{"rank_arena", ranking.TopRows()}, {"self_arena", OwnRowToday(call, ranking)}};
}

Json ArenaSelf(Call& call) { return OwnRowToday(call, Ranking(call, call.Today())); }

Json ArenaYesterday(Call& call) {
  const int64_t day = call.Today() - 1;
  const Ranking ranking(call, day, Ranking::Caller::IfScored);
  // Without an own row the game offers no claim.
  Json answer = {{"rank_arena", ranking.TopRows()}};
  if (ranking.HasCaller()) answer["self_arena"] = ranking.OwnRow();
  answer["date_day"] = DayName(day);
  return answer;
}

/// Yesterday's prize, handed over to the calling device once. The game keeps its claim until it has credited the
/// answer, and claims again after a quit or a kill: the device that the prize was handed over to is answered true
/// again, on any later day too.
Json ArenaClaim(Call& call) {
  const std::string& dateDay = call.form["date_day"];
  for (const Database::Row& claimed :
       call.db.Query("SELECT day FROM scores WHERE account = ? AND claimed_by = ?", {call.account, call.udid})) {
    if (DayName(claimed.Int(0)) == dateDay) return true;
  }
  const int64_t day = call.Today() - 1;
  if (dateDay != DayName(day)) return false;
  const Ranking ranking(call, day, Ranking::Caller::IfScored);
  if (!ranking.HasCaller() || ranking.OwnRank() > kLastPaidRank) return false;
  return call.db.Run("UPDATE scores SET claimed = 1, claimed_by = ? WHERE day = ? AND account = ? AND NOT claimed",
                     {call.udid, day, call.account}) > 0;
}

Json ListWinners(Call& call) {
  // Given names and an initial: the marquee masks the last three characters, so the given name stays readable.
  static constexpr std::string_view kInitials = "ABCDFGHKLMNPRSTW";
  static constexpr int kAmounts[] = {100, 2, 20, 2, 100};
  constexpr int kListed = 4;
  Json winners = Json::array();
  for (int i = 0; i < kListed; ++i) {
    const size_t turn = call.now / 60 * kListed + i;
    // Steps through the names in another order than the rivals do.
    const size_t name = turn * 7 % std::size(kPlayerNames);
    winners.push_back({{"user_name", fmt::format("{} {}.", kPlayerNames[name], kInitials[turn % kInitials.size()])},
                       {"cash_money", kAmounts[turn % std::size(kAmounts)]}});
  }
  return winners;
}

}  // namespace pellora::localhost
