/*
 * Supplies the weights for drawing a spin's result and the reel symbols that belong to a result
 * key. Both tables share the "SlotsPair" keys, which link a drawn result to its three symbols.
 */
#include "tables/slot_tables.h"

namespace pellora {

OrderedMap<std::string, int> ActiveRandomSlotsTemplate::Weights() const {
  return {{"SlotsPair111", SlotsPair111}, {"SlotsPair222", SlotsPair222}, {"SlotsPair333", SlotsPair333},
          {"SlotsPair444", SlotsPair444}, {"SlotsPair555", SlotsPair555}, {"SlotsPair666", SlotsPair666},
          {"SlotsPair777", SlotsPair777}, {"SlotsPair888", SlotsPair888}, {"SlotsPair999", SlotsPair999}};
}

std::vector<ActiveRandomSlotsTemplate> ActiveRandomSlotsTemplate::Rows() {
  // Values are positional: the empty braces fill the Table base, then come the key and the nine
  // weights in field order. Totals differ by row, so 504 for no win is 30% of 1680 in the first
  // row but half of 1008 in the last.
  return {
      {{}, "ARandom001:1", 42, 504, 168, 42, 126, 0, 168, 126, 504},  // Group A
      {{}, "ARandom002:2", 84, 504, 168, 84, 0, 0, 168, 0, 504},      // Group A, no more cash
      {{}, "ARandom003:3", 42, 504, 168, 42, 126, 0, 168, 126, 504},  // Group B
      {{}, "ARandom004:4", 42, 504, 168, 42, 0, 0, 168, 0, 504},      // Group B, no more cash
      {{}, "ARandom005:5", 0, 168, 168, 0, 0, 0, 168, 0, 504},        // A long queue of spins
  };
}

std::vector<SlotTemplate> SlotTemplate::Rows() {
  constexpr int kSymbols = 8;
  std::vector<SlotTemplate> rows;
  for (int a = 1; a <= kSymbols; ++a) {
    for (int b = 1; b <= kSymbols; ++b) {
      // Yields 8 * 8 * 8 = 512 rows, the last reel changing fastest. SlotsPair999 gets none, as
      // symbols end at 8.
      for (int c = 1; c <= kSymbols; ++c) rows.push_back({{}, FormatInvariant("SlotsPair{0}{1}{2}", a, b, c), a, b, c});
    }
  }
  return rows;
}

}  // namespace pellora
