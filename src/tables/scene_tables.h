#pragma once

#include <string>
#include <vector>

#include "tables/table.h"

namespace pellora {

/// The twelve machines: "Scene001" to "Scene012".
struct SceneTemplate : Table<SceneTemplate> {
  /// The values of `unlockType`.
  static constexpr int kFree = 0, kForChips = 1, kForCash = 2;

  std::string key;
  std::string FixedObjName;  ///< The machine's object template, below "Prefabs/Chip/Main/".
  int unlockType = kFree;
  float unlockNum = 0;  ///< The price, in chips or dollars.
  std::string SceneName;
  std::string describe;

  /// The row of a scene counted from 1, or null.
  static const SceneTemplate* OfScene(int index);

  static std::vector<SceneTemplate> Rows();
};

/// The twelve collection levels: "L1" to "L12".
struct ChallengTemplate : Table<ChallengTemplate> {
  std::string key;
  std::string itemName;
  int unlockLevel = 0;
  std::string slot1Item, slot2Item, slot3Item, slot4Item;
  std::string unlockDesc;
  std::string effectId;  ///< A key of `ChallengEffectTemplate`.

  static std::vector<ChallengTemplate> Rows();
};

/// The bonus that each collection level grants: "effect1" to "effect12".
struct ChallengEffectTemplate : Table<ChallengEffectTemplate> {
  std::string key;
  std::string desc;
  int chip4 = 0, chip5 = 0, dollar4 = 0, dollar5 = 0;
  int spade = 0, heart = 0, club = 0, diamond = 0, gift = 0, jackpot = 0;
  int ctOnline = 0, ctOffline = 0, Wall = 0;

  static std::vector<ChallengEffectTemplate> Rows();
};

}  // namespace pellora
