#pragma once

#include <string>
#include <vector>

#include "tables/table.h"

namespace pellora {

/// The relative weight of each piece kind in a draw; 0 never comes up.
struct PieceWeights {
  int chip1 = 0, chip2 = 0, chip3 = 0, chip4 = 0, chip5 = 0;
  int Dollar1 = 0, Dollar2 = 0, Dollar3 = 0, Dollar4 = 0, Dollar5 = 0;
  int Match1 = 0, Match2 = 0, Match3 = 0, Match4 = 0;
  int Spade = 0, Heart = 0, Club = 0, Diamond = 0, Gift = 0, Jackpot = 0;

  /// All twenty weights by piece kind, in the order above.
  OrderedMap<std::string, int> Weights() const;
};

/// What a tap drops: "ARandom001:1" to "ARandom008:6" by sign-in day and tap band, and four rows for group B.
struct ActiveRandomTemplate : Table<ActiveRandomTemplate>, PieceWeights {
  std::string key;
  int day = 0;  ///< Upper bound of the row's days.
  int hit = 0;  ///< Upper bound of the row's taps.

  static std::vector<ActiveRandomTemplate> Rows();
};

/// What the game itself drops: "PRandom001" to "PRandom008".
struct PassiveRandomTemplate : Table<PassiveRandomTemplate>, PieceWeights {
  std::string key;

  static std::vector<PassiveRandomTemplate> Rows();
};

/// The object template of each piece kind.
struct ChipTemplate : Table<ChipTemplate> {
  std::string key;
  std::string file;  ///< Below "Prefabs/Chip/"; a fruit's has the fruit level and "_" put in front.

  static std::vector<ChipTemplate> Rows();
};

/// Further drops of the special pieces. Nothing reads it yet.
struct SpecialRandomTemplate : Table<SpecialRandomTemplate> {
  std::string key;
  std::string chipKey;
  std::string specialKey;

  static std::vector<SpecialRandomTemplate> Rows();
};

}  // namespace pellora
