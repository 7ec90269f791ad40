/*
 * Builds the rows of three linked tables in code: machines, collection levels and level effects.
 * Scenes and levels are numbered from 1, and their keys are derived from that number. A level
 * takes its lock text from the scene of the same number and points to its effect by key, so the
 * three lists have to stay aligned.
 */
#include "tables/scene_tables.h"

namespace pellora {

// Pads the number to three digits, so 7 looks up "Scene007". An index such as 0 or 13 forms a key
// that no row has, which gives null.
const SceneTemplate* SceneTemplate::OfScene(int index) { return Tem(FormatInvariant("Scene{0:D3}", index)); }

std::vector<SceneTemplate> SceneTemplate::Rows() {
  constexpr const char* kNames[] = {"Sakura",       "Edo",     "West",      "Gold Rush", "Normandy", "Liberate",
                                    "Interstellar", "Galileo", "Sifi City", "Street",    "Keel",     "Temple"};
  /// Chips: the price of the second scene, and what each later one adds to it.
  constexpr float kFirstPrice = 30000, kPriceStep = 10000;

  std::vector<SceneTemplate> rows;
  for (int n = 1; n <= std::ssize(kNames); ++n) {
    // The first machine is free. The price counts from the second one, hence n - 2: machine 2
    // costs 30000, machine 3 costs 40000 and machine 12 costs 130000.
    rows.push_back({.key = FormatInvariant("Scene{0:D3}", n),
                    .FixedObjName = FormatInvariant("FixedObj{0:D2}", n),
                    .unlockType = n == 1 ? kFree : kForChips,
                    .unlockNum = n == 1 ? 0 : kFirstPrice + kPriceStep * static_cast<float>(n - 2),
                    .SceneName = FormatInvariant("{0}.{1}", n, kNames[n - 1])});
  }
  return rows;
}

std::vector<ChallengTemplate> ChallengTemplate::Rows() {
  constexpr const char* kItems[] = {"Vegetable", "Weapo",  "Vehicle A", "Gold Pick", "Pot",   "Vehicle E",
                                    "Drone",     "Sample", "Bottle",    "Food",      "Chest", "Potion"};
  std::vector<ChallengTemplate> rows;
  // Every level needs a scene with its number, because the result of OfScene is dereferenced
  // below. This list must therefore not grow longer than the list of scene names.
  for (int n = 1; n <= std::ssize(kItems); ++n) {
    const std::string level = NumberText(n);
    // Level 3 becomes "L3" with the slot items "3_1" to "3_4", the text "Locked until Level
    // 3.West" and the effect key "effect3".
    rows.push_back({.key = "L" + level,
                    .itemName = kItems[n - 1],
                    .unlockLevel = n,
                    .slot1Item = level + "_1",
                    .slot2Item = level + "_2",
                    .slot3Item = level + "_3",
                    .slot4Item = level + "_4",
                    .unlockDesc = "Locked until Level " + SceneTemplate::OfScene(n)->SceneName,
                    .effectId = "effect" + level});
  }
  return rows;
}

std::vector<ChallengEffectTemplate> ChallengEffectTemplate::Rows() {
  // Fields that a row does not name keep their default of 0, so a row carries only its own bonus.
  // The keys must match the effectId values built above.
  return {
      {.key = "effect1", .desc = "Energy regenerate faster.", .ctOnline = 1, .ctOffline = 10},
      {.key = "effect2", .desc = "$0.1 Dollar appear more", .dollar4 = 1},
      {.key = "effect3", .desc = "$0.2 Dollar appear more", .dollar5 = 1},
      {.key = "effect4", .desc = "C100 Coin appear more", .chip4 = 1},
      {.key = "effect5", .desc = "C500 Coin appear more", .chip5 = 1},
      {.key = "effect6", .desc = "Walls stay up Longer", .Wall = 10},
      {.key = "effect7", .desc = "Spade Coin appear more", .spade = 1},
      {.key = "effect8", .desc = "Heart Coin appear more", .heart = 1},
      {.key = "effect9", .desc = "Club Coin appear more", .club = 1},
      {.key = "effect10", .desc = "Diamond Coin appear more", .diamond = 1},
      {.key = "effect11", .desc = "Jackpot Coin appear more", .jackpot = 1},
      {.key = "effect12", .desc = "Gift Coin appear more", .gift = 1},
  };
}

}  // namespace pellora
