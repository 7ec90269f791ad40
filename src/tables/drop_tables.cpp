/*
 * Builds the tables that decide which pieces drop and which object file each piece kind uses. The
 * weight rows are written in code, partly by loops, and `Weights` turns a row into pairs of kind
 * and weight. The kind names in those pairs are the same strings as the keys of the object table,
 * so a renamed kind has to change in both.
 */
#include "tables/drop_tables.h"

#include <array>

namespace pellora {
namespace {

constexpr const char* kSpecialKinds[] = {"Spade", "Heart", "Club", "Diamond", "Gift", "Jackpot"};

/// The columns that belong together share one weight; of the notes only the smallest has one.
PieceWeights Spread(std::array<int, 5> chips, int note, int fruit, int special, int jackpot) {
  // Filled by position, so this must follow the order of the fields in `PieceWeights`. A shared
  // weight counts once per column: Spread({81, 27, 9, 3, 1}, 1, 10, 10, 10) adds up to 121 + 1 +
  // 40 + 50 + 10 = 222, so the jackpot comes up 10 times in 222.
  return {chips[0], chips[1], chips[2], chips[3], chips[4], note,    0,       0,       0,       0,
          fruit,    fruit,    fruit,    fruit,    special,  special, special, special, special, jackpot};
}

}  // namespace

OrderedMap<std::string, int> PieceWeights::Weights() const {
  return {{"chip1", chip1},     {"chip2", chip2},     {"chip3", chip3},     {"chip4", chip4},     {"chip5", chip5},
          {"Dollar1", Dollar1}, {"Dollar2", Dollar2}, {"Dollar3", Dollar3}, {"Dollar4", Dollar4}, {"Dollar5", Dollar5},
          {"Match1", Match1},   {"Match2", Match2},   {"Match3", Match3},   {"Match4", Match4},   {"Spade", Spade},
          {"Heart", Heart},     {"Club", Club},       {"Diamond", Diamond}, {"Gift", Gift},       {"Jackpot", Jackpot}};
}

std::vector<ActiveRandomTemplate> ActiveRandomTemplate::Rows() {
  constexpr int kDayBounds[] = {2, 3, 4, 5, 6, 7, 8, 1000};
  constexpr int kTapBounds[] = {300, 400, 500, 600, 700, 10000};

  std::vector<ActiveRandomTemplate> rows;
  // Counts from 1 because the numbers go into the key, hence the `- 1` at the arrays. Day 3 with
  // band 2 gives "ARandom003:2" with the bounds 4 and 400. The grid has 8 x 6 = 48 rows.
  for (int day = 1; day <= std::ssize(kDayBounds); ++day) {
    for (int band = 1; band <= std::ssize(kTapBounds); ++band) {
      // Where it is 1, the jackpot has 1 chance in 342, as the chips add up to 341.
      const int jackpot = day <= 2 && band <= 5 ? 1 : 0;
      // The empty braces are for the `Table` base; the weights, the other base, come next, then
      // the row's own fields.
      rows.push_back({{},
                      Spread({256, 64, 16, 4, 1}, 0, 0, 0, jackpot),
                      FormatInvariant("ARandom{0:D3}:{1}", day, band),
                      kDayBounds[day - 1],
                      kTapBounds[band - 1]});
    }
  }
  // These four rows give chip weights alone, and the kinds left out stay at 0. In "ARandom011:3"
  // chip1 has 12 chances in 26.
  rows.push_back({{}, {1, 0, 0, 0, 0}, "ARandom009:1", 1000, 100000});
  rows.push_back({{}, {1, 1, 1, 1, 1}, "ARandom010:2", 1000, 100000});
  rows.push_back({{}, {12, 8, 3, 2, 1}, "ARandom011:3", 1000, 100000});
  rows.push_back({{}, {1, 0, 0, 0, 0}, "ARandom012:4", 1000, 100000});
  return rows;
}

// "PRandom006" draws the six special kinds evenly, and "PRandom008" draws the four fruits evenly.
std::vector<PassiveRandomTemplate> PassiveRandomTemplate::Rows() {
  return {
      {{}, Spread({81, 27, 9, 3, 1}, 1, 10, 10, 10), "PRandom001"},
      {{}, Spread({1, 0, 0, 0, 0}, 1, 10, 10, 10), "PRandom002"},
      {{}, Spread({1, 1, 1, 1, 1}, 1, 100, 10, 10), "PRandom003"},
      {{}, Spread({12, 8, 3, 2, 1}, 1, 10, 100, 100), "PRandom004"},
      {{}, Spread({1, 0, 0, 0, 0}, 1, 1, 0, 1), "PRandom005"},
      {{}, Spread({0, 0, 0, 0, 0}, 0, 0, 1, 1), "PRandom006"},
      {{}, Spread({153, 51, 27, 9, 3}, 0, 0, 0, 0), "PRandom007"},
      {{}, Spread({0, 0, 0, 0, 0}, 0, 1, 0, 0), "PRandom008"},
  };
}

std::vector<ChipTemplate> ChipTemplate::Rows() {
  std::vector<ChipTemplate> rows;
  // `kind` and `file` are format patterns for the same number: 3 gives chip3 with file "chip03",
  // Dollar3 with "Dollar3" and Match3 with "3".
  const auto addNumbered = [&](const char* kind, const char* file, int count) {
    for (int n = 1; n <= count; ++n) rows.push_back({{}, FormatInvariant(kind, n), FormatInvariant(file, n)});
  };
  addNumbered("chip{0}", "chip{0:D2}", 5);
  addNumbered("Dollar{0}", "Dollar{0}", 5);
  addNumbered("Match{0}", "{0}", 4);
  for (const char* kind : kSpecialKinds) rows.push_back({{}, kind, kind});
  // No weight column has these two names, so a draw by weight cannot bring them up.
  for (const char* kind : {"Big", "Big1"}) rows.push_back({{}, kind, kind});
  return rows;
}

std::vector<SpecialRandomTemplate> SpecialRandomTemplate::Rows() {
  std::vector<SpecialRandomTemplate> rows;
  // `kind` is a std::string so that == compares the text and not the pointers. The gift's entry
  // begins with the key of the passive row that holds only fruits.
  for (const std::string kind : kSpecialKinds) rows.push_back({{}, kind, kind == "Gift" ? "PRandom008;1" : "", ""});
  return rows;
}

}  // namespace pellora
