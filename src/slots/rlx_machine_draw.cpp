/*
 * Picks the result of a slot spin as a key such as "SlotsPair335". The cash in play, the player's
 * group and the queue of pending spins choose a weight row, a weighted draw from that row gives
 * the key, and a drawn loss is swapped for three digits that do not all match. A pending once-more
 * flag makes the draw repeat until a paying key comes.
 */
#include <fmt/format.h>

#include <fstream>
#include <map>

#include "foundation/cache.h"
#include "foundation/compatible.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "slots/rlx_machine.h"
#include "tables/slot_tables.h"

namespace pellora {
namespace {

constexpr std::string_view kLoss = "SlotsPair999";
/// From this many pending spins on, only the small prizes come up.
constexpr int kLongQueue = 10;
/// The dollars from which group A wins no more notes on the reels.
constexpr double kCashLimitGroupA = 9.89;

bool Pays(std::string_view result) { return result != kLoss && result != "SlotsPair666" && result != "SlotsPair222"; }

// Draws all three digits afresh while they are equal: 4, 4, 4 is thrown away, while 3, 3, 5 gives
// "SlotsPair335".
std::string LosingCombination() {
  for (;;) {
    const std::array digits{Random::Range(1, 8), Random::Range(1, 8), Random::Range(1, 8)};
    if (digits[0] != digits[1] || digits[1] != digits[2]) {
      return fmt::format("SlotsPair{}{}{}", digits[0], digits[1], digits[2]);
    }
  }
}

}  // namespace

std::string RLXMachine::GetARandomKeyFromDay() {
  const float dollars = PUtils::GetDollarInPlayerAndScene();
  const auto choose = [dollars](std::string key, std::string_view group) {
    Logger::Log(fmt::format("GetARandomKeyFromDay: {}, Dollar: {}, Group: {}", key, NumberText(dollars), group));
    return key;
  };
  // Tested before the group, so with 10 spins pending a group A player draws from this row too.
  if (Cache::GetInt("RLX") >= kLongQueue) return choose("ARandom005:5", "B");
  if (Compatible::IsGroupA()) return choose(dollars < kCashLimitGroupA ? "ARandom001:1" : "ARandom002:2", "A");
  return choose(PUtils::CanGetDollar() ? "ARandom003:3" : "ARandom004:4", "B");
}

std::string RLXMachine::GetRandomKey() {
  auto bounds = ActiveRandomSlotsTemplate::Tem(GetARandomKeyFromDay())->Weights();
  int total = 0;
  // Turns the weights into running totals: 5, 3, 2 become 5, 8, 10, with a total of 10. `bounds`
  // is a local copy, so the row keeps its own weights.
  for (auto& [result, weight] : bounds) weight = total += weight;
  const auto draw = [&] { return PUtils::RandomKey(bounds, total).value_or(""); };

  std::string result = draw();
  // The exchange clears the flag, so a single spin uses it up. The loop counts on the row having a
  // paying key that can come up.
  if (std::exchange(IsOnceMoreSlots, false)) {
    while (!Pays(result)) result = draw();
  }
  return result == kLoss ? LosingCombination() : result;
}

void RLXMachine::TestConfig() {
  constexpr int kDraws = 10000;
  // Float counts keep the division below from truncating: 250 of 10000 draws give 0.025. Losses
  // are spread over many keys here, as they are swapped before they are counted.
  std::map<std::string, float> counts;
  for (int i = 0; i < kDraws; ++i) ++counts[GetRandomKey()];

  std::ofstream file("rate.map");
  for (const auto& [result, count] : counts)
    file << "====> (" << result << ") ==> (" << NumberText(count / kDraws) << ")\n";
}

}  // namespace pellora
