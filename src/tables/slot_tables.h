#pragma once

#include <string>
#include <vector>

#include "tables/table.h"

namespace pellora {

/// The weights of a spin's results, one row per situation of the player: "ARandom001:1" to "ARandom005:5".
struct ActiveRandomSlotsTemplate : Table<ActiveRandomSlotsTemplate> {
  std::string key;
  int SlotsPair111 = 0, SlotsPair222 = 0, SlotsPair333 = 0, SlotsPair444 = 0;
  int SlotsPair555 = 0, SlotsPair666 = 0, SlotsPair777 = 0, SlotsPair888 = 0;
  int SlotsPair999 = 0;  ///< A spin without a win.

  /// The nine weights by result key, in the order above.
  OrderedMap<std::string, int> Weights() const;

  static std::vector<ActiveRandomSlotsTemplate> Rows();
};

/// The symbols, 1 to 8, that the three reels show for each result: "SlotsPair111" to "SlotsPair888".
struct SlotTemplate : Table<SlotTemplate> {
  std::string key;
  int slot1 = 0, slot2 = 0, slot3 = 0;

  static std::vector<SlotTemplate> Rows();
};

}  // namespace pellora
